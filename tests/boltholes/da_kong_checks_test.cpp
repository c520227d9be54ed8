// The confirm checks through the scripted user: each check at its boundary (the value that
// fails next to the one that passes), its message and the control that gets the focus.
#include <filesystem>
#include <vector>

#include "boltholes/bolt_record.h"

#include "da_kong_fixture.h"
#include "session/session.h"

namespace bexel::boltholes::testing {
namespace {

constexpr int F = forms::kNoIndex;

struct Entry {
  std::string control;
  int index = F;
  std::string text;
};

struct Case {
  std::vector<Entry> entries;  // pasted in order over the defaults
  std::string message;         // "" : the dialog confirms
  std::string focus;           // the control that gets the focus
};

const std::string kPlateShape =
    "端板规格样式：-20x200x900,其中：\r\n厚度：6～60，宽度：100～500，\r\n长度：200～1500。";
const std::string kSectionShape =
    "型钢规格样式：H700x180x6x8，其中：\r\n高度：200～1500，宽度：100～500，\r\n腹板厚：4～20，翼板厚：4～50。";
const std::string kSlope = "出图坡度的绝对值需要大于0.5，1位小数,\r\n或选择“0”、“90度”、“270度”。";

std::string SpacingMessage(const std::string& row, int lo, int hi, const std::string& formula) {
  return "孔距 " + row + " 取值范围：" + std::to_string(lo) + "～" + std::to_string(hi) + "，计算公式：\r\n" + formula +
         "\r\n详见钢结构设计规范GB50017-2003P82。";
}
const std::string kEdge = "2x螺栓孔径～min（4x螺栓孔径，8x端板厚）";
const std::string kSecond = "3x螺栓孔径～min（8x螺栓孔径，12x端板厚）";
const std::string kFurther = "3x螺栓孔径～min（16x螺栓孔径，24x端板厚）";

// clang-format off
const Case kCases[] = {
    // End plate.
    {{{"cboDuanBan", F, "-20x240x900"}}, kPlateShape, "cboDuanBan"},
    {{{"cboDuanBan", F, "20x1000x900"}}, kPlateShape, "cboDuanBan"},
    {{{"cboDuanBan", F, "5x240x900"}}, "端板厚度范围：6～60，整数。", "cboDuanBan"},
    {{{"cboDuanBan", F, "61x240x900"}}, "端板厚度范围：6～60，整数。", "cboDuanBan"},
    {{{"cboDuanBan", F, "20x099x900"}}, "端板宽度范围：100～500，整数。", "cboDuanBan"},
    {{{"cboDuanBan", F, "20x240x199"}}, "端板长度范围：200～1500，整数。", "cboDuanBan"},
    {{{"cboDuanBan", F, "20x240x1501"}}, "端板长度范围：200～1500，整数。", "cboDuanBan"},
    {{{"cboDuanBan", F, "20X240*900"}}, "", ""},
    // Section.
    {{{"cboXingGang", F, "H700x180x6x8"}}, kSectionShape, "cboXingGang"},
    {{{"cboXingGang", F, "199x180x6x8"}}, "型钢高度范围：200～1500，整数。", "cboXingGang"},
    {{{"cboXingGang", F, "700x501x6x8"}}, "型钢宽度范围：100～500，整数。", "cboXingGang"},
    {{{"cboXingGang", F, "700x180x21x8"}}, "型钢腹板厚范围：4～20，整数。", "cboXingGang"},
    {{{"cboXingGang", F, "700x180x6x51"}}, "型钢翼板厚范围：4～50，整数。", "cboXingGang"},
    {{{"cboXingGang", F, "901x180x6x8"}}, "型钢高度（901）不能大于端板长度（900）。", "cboXingGang"},
    {{{"cboXingGang", F, "700x241x6x8"}}, "型钢宽度（241）不能大于端板宽度（240）。", "cboXingGang"},
    {{{"cboXingGang", F, "900x240x6x8"}}, "", ""},
    // b1, b2 and the plate width.
    {{{"txtB1", F, "29"}}, "参数b1取值范围：30～250，整数，\r\n详见钢结构设计规范GB50017-2003P82。", "txtB1"},
    {{{"txtB2", F, "251"}}, "参数b2取值范围：30～250，整数，\r\n详见钢结构设计规范GB50017-2003P82。", "txtB2"},
    {{{"txtB2", F, "61"}}, "端板宽度: 240 应等于2x(b1+b2)", "cboDuanBan"},
    {{{"txtB1", F, "50"}, {"txtB2", F, "70"}}, "", ""},
    // Slope and magnification.
    {{{"cboPoDu", F, "0.3"}}, kSlope, "cboPoDu"},
    {{{"cboPoDu", F, "12.25"}}, kSlope, "cboPoDu"},
    {{{"cboPoDu", F, "-0.5"}}, "", ""},
    {{{"cboPoDu", F, " 90 度 "}}, "", ""},
    {{{"cboScale", F, "21"}}, "放大倍数取值范围：1～20，整数。", "cboScale"},
    // Stiffeners, bolt, friction, hole allowance, number, text height.
    {{{"cboHJin", F, "7"}}, "劲板厚度范围：6、8、10、12。", "cboHJin"},
    {{{"txtLJin", F, "79"}}, "劲板长度范围：80～150，整数。", "txtLJin"},
    {{{"txtLJin", F, "150"}}, "", ""},
    {{{"txtM", F, "23"}}, "螺栓直径取值范围：6～40，偶数。", "txtM"},
    {{{"txtM", F, "42"}}, "螺栓直径取值范围：6～40，偶数。", "txtM"},
    {{{"txtXiShu", F, "0.29"}}, "摩擦系数取值范围：0.30～0.55，两位小数，\r\n详见钢结构设计规范GB50017-2003P69。", "txtXiShu"},
    {{{"txtDa", F, "0.55"}}, "“打孔比螺栓直径大”取值范围：0.5～2.0，1位小数。", "txtDa"},
    {{{"txtDa", F, "2.1"}}, "“打孔比螺栓直径大”取值范围：0.5～2.0，1位小数。", "txtDa"},
    {{{"txtNum", F, "0"}}, "出图编号取值范围：1～99，整数。", "txtNum"},
    {{{"txtZiGao", F, "801"}}, "尺寸字高取值范围：20～800，整数。", "txtZiGao"},
    // Row spacings.
    {{{"txtDJia", 0, "48"}}, SpacingMessage("+d00", 49, 98, kEdge), "txtDJia(0)"},
    {{{"txtDJian", 0, "99"}}, SpacingMessage("-d00", 49, 98, kEdge), "txtDJian(0)"},
    {{{"txtDJia", 1, "73"}}, SpacingMessage("+d01", 74, 196, kSecond), "txtDJia(1)"},
    {{{"txtDJian", 1, "197"}}, SpacingMessage("-d01", 74, 196, kSecond), "txtDJian(1)"},
    {{{"txtDJia", 2, "393"}}, SpacingMessage("+d02", 74, 392, kFurther), "txtDJia(2)"},
    {{{"txtDJian", 12, "1"}, {"txtDJian", 4, "100"}, {"txtDJian", 5, "73"}}, SpacingMessage("-d05", 74, 392, kFurther),
     "txtDJian(5)"},
    // A gap ends the group: +d05 lies beyond the empty +d04 and is not read.
    {{{"txtDJia", 5, "1"}}, "", ""},
    {{{"txtDJia", 1, ""}, {"txtDJia", 2, "1"}}, "", ""},  // without +d01 the rest is ignored
    {{{"txtDJia", 4, "100"}}, "", ""},                    // upper sum 450 = L / 2
    {{{"txtDJia", 4, "101"}}, "上部打孔总孔距（451）不能大于端板长度的一半（450）。", "txtDJia(4)"},
    {{{"cboDuanBan", F, "20x240x600"}, {"cboXingGang", F, "400x180x6x8"}},
     "上部打孔总孔距（350）不能大于端板长度的一半（300）。", "txtDJia(3)"},
    {{{"txtDJia", 4, "100"}, {"txtDJian", 4, "75"}}, "总孔距过大！", "txtDJia(0)"},
    // Shelf plate and corner cut, checked whatever the joint type.
    {{{"txtGeBanHou", F, "-1"}}, "搁板厚度取值范围：不小于零的数，\r\n等于零表示无搁板。", ""},
    {{{"txtQieJiao", F, "-1"}}, "切角长度取值范围：不小于零的数。", ""},
};
// clang-format on

class DaKongChecks : public DaKongTest {};

TEST_F(DaKongChecks, EachCheckAtItsBoundary) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entries.front().control + " " + c.entries.front().text);
    std::filesystem::remove(SettingsFile());  // each case starts from the defaults
    Open();
    const std::size_t before = ui_.Messages().size();
    for (const Entry& e : c.entries) {
      // The shelf boxes are unavailable for this joint: their texts are set by code.
      form().Get<forms::EditControl>(e.control, e.index).SetText(e.text);
    }
    const std::string result = Confirm();
    if (c.message.empty()) {
      EXPECT_EQ(ui_.Messages().size(), before) << LastMessage();
      EXPECT_FALSE(result.empty());
      continue;
    }
    ASSERT_EQ(ui_.Messages().size(), before + 1);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(form().Visible());
    if (!c.focus.empty()) {
      EXPECT_EQ(ActiveName(), c.focus);
    }
  }
}

TEST_F(DaKongChecks, DefaultsConfirmIntoTheRecord) {
  Open();
  EXPECT_EQ(Confirm(), kDefaultRecord);
  EXPECT_FALSE(form().IsLoaded());
}

TEST_F(DaKongChecks, HoleAllowanceIsRewrittenWithOneDecimalEvenWhenALaterCheckFails) {
  Open();
  user().Paste("txtDa", "1");
  user().Paste("txtNum", "100");
  EXPECT_TRUE(Confirm().empty());
  EXPECT_EQ(Text("txtDa"), "1.0");
  EXPECT_EQ(ActiveName(), "txtNum");
}

TEST_F(DaKongChecks, UnavailableStiffenerInputsAreReplacedSilently) {
  Open();
  user().Paste("cboHJin", "7");
  user().Paste("txtLJin", "20");
  for (int i = 0; i < 3; ++i) user().Click({"chkBu", i});
  EXPECT_FALSE(form().Enabled("cboHJin"));
  EXPECT_FALSE(form().Enabled("txtLJin"));
  const std::string result = Confirm();
  ASSERT_FALSE(result.empty()) << LastMessage();
  EXPECT_NE(result.find("|0|0|0|2|"), std::string::npos);
  EXPECT_NE(result.find("|8|100|24|40|"), std::string::npos);
}

}  // namespace
}  // namespace bexel::boltholes::testing
