// The purlin command's loop: pick, preview, preview again, confirm or cancel, with the layouts
// read back from the saved drawing by ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "host/embedded/document.h"
#include "loader/commands.h"
#include "loader/purlin_command.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "purlin/settings_record.h"
#include "script/scripted_picker.h"
#include "support/python_checker.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

using Script = forms::ScriptedUi::Script;

// Prints the audit's error and fix counts first, then one line per model-space entity, so a dump
// has one more line than the drawing has entities. Each INSERT gives its block, layer, color (256
// when unset), insert point, scales to three decimals and rotation in radians. Each DIMENSION
// gives its layer, color, style, overridden dimscale, three definition points, angle in radians
// and rounded measurement. Any other entity gives only its type.
constexpr const char* kDumpScript = R"PY(
import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT %d %d" % (len(auditor.errors), len(auditor.fixes)))
def p(v): return "%.1f,%.1f" % (v[0], v[1])
for e in doc.modelspace():
    d = e.dxf
    if e.dxftype() == "INSERT":
        print("INSERT", d.name, d.layer, d.get("color", 256), p(d.insert), "%.3f,%.3f" % (d.xscale, d.yscale),
              "%.4f" % math.radians(d.rotation))
    elif e.dxftype() == "DIMENSION":
        print("DIM", d.layer, d.get("color", 256), d.dimstyle, "%.2f" % e.override().get("dimscale"),
              p(d.defpoint2), p(d.defpoint3), p(d.defpoint), "%.4f" % math.radians(d.get("angle", 0)),
              "%.0f" % e.get_measurement())
    else:
        print(e.dxftype())
)PY";

// Run hands these scripts to ScriptedUi in the order listed, one per script.
const Script kPick = [](forms::User& u) { u.Click("cmdGetPt"); };
const Script kPreview = [](forms::User& u) { u.Click("cmdYuLan"); };
const Script kConfirm = [](forms::User& u) { u.Click("cmdOk"); };
const Script kCancel = [](forms::User& u) { u.Click("cmdCancel"); };

class PurlinCommandTest : public ::testing::Test {
 protected:
  // ResetModuleState runs before and after each test, so plugin module state never crosses tests.
  // bexel_ is built from ui_, which is declared and so constructed before it.
  PurlinCommandTest() : app_(host::embedded::ApplicationImpl::Start()), bexel_(ui_) { plugin::ResetModuleState(); }
  ~PurlinCommandTest() override { plugin::ResetModuleState(); }

  // Each Run reuses the same app_, registry and picker_. A second Run in one test therefore sees
  // the settings the first one stored.
  PurlinCommandResult Run(std::initializer_list<Script> scripts) {
    for (const Script& script : scripts) ui_.AddScript(script);
    return RunPurlinCommand(bexel_, app_, &app_->registry(), picker_);
  }
  // SaveAs belongs to the embedded DocumentImpl, hence the cast. Every call overwrites the same
  // purlin.dxf in the temp root.
  std::filesystem::path Save() {
    const auto file = root_.path() / "purlin.dxf";
    std::dynamic_pointer_cast<host::embedded::DocumentImpl>(app_->ActiveDocument())->SaveAs(file);
    return file;
  }
  // With no Python output, the single line "no output" makes the size assertions fail with a
  // readable value.
  std::vector<std::string> Dump() {
    const auto out = bexel::testing::RunPython(kDumpScript, Save().string());
    if (!out) return {"no output"};
    std::vector<std::string> lines;
    std::istringstream in(*out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // An empty code comes back when the result cannot be split, so the EXPECT_EQ fails instead of
  // dereferencing an empty result.
  static std::string Code(const PurlinCall& call) {
    const auto split = purlin::SplitPurlinResult(call.result);
    return split ? split->code : "";
  }

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  plugin::clsBexel bexel_;
  script::ScriptedPicker picker_;
};

TEST_F(PurlinCommandTest, RafterPickPreviewTwiceConfirmLeavesOneLayout) {
  picker_.AddPoint({0, 1000});
  picker_.AddPoint({9000, 100});
  const PurlinCommandResult result = Run({kPick, kPreview,
                                          [](forms::User& u) {
                                            u.Paste("txtD", "2000");
                                            u.Click("cmdYuLan");
                                          },
                                          kConfirm});
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  // There is one call per script: pick, preview, preview with txtD at 2000, and confirm.
  ASSERT_EQ(result.calls.size(), 4u);
  EXPECT_EQ(Code(result.calls[0]), "1");
  EXPECT_EQ(Code(result.calls[1]), "2");
  EXPECT_EQ(result.calls[1].entitiesAfter, result.baseCount + 12);  // 6 plates, 6 dimensions
  EXPECT_EQ(result.calls[2].entitiesAfter, result.baseCount + 10);  // the first preview went first
  EXPECT_EQ(Code(result.calls[3]), "3");
  // Ten entities plus the audit line give the 11 dump lines checked below.
  EXPECT_EQ(result.entities, 10);
  ASSERT_EQ(result.layout.size(), 10u);
  EXPECT_EQ(result.layout[0], "INSERT H-C型钢200 199.0,980.1 -1.000,0.800 -0.0997");
  // The confirmed settings land in the registry; the cancel test checks that this value stays
  // absent.
  EXPECT_EQ(app_->registry().ReadString(kShortNamesKey, kPurlinSettingsValue), result.settings);

  // Skipping comes only after the in-process checks above have run, so they hold even without
  // ezdxf.
  const std::string missing = bexel::testing::PythonCheckerMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const auto lines = Dump();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "AUDIT 0 0");
  // The rafter falls to the right at arctan 0.1: plates 200 and 2200 from the ridge, turned by
  // -0.0997, x scale -1, y scale 160/200; dimensions 184 off the rafter, their line 276 further.
  EXPECT_EQ(lines[1], "INSERT H-C型钢200 H-0墙檩 256 199.0,980.1 -1.000,0.800 -0.0997");
  // The measurement runs along angle -0.0997, not point to point. From 0,1000 to 217.3,1163.2,
  // that is 217.3·0.995 − 163.2·0.0995 ≈ 200.
  EXPECT_EQ(lines[2], "DIM H-标注QL 10 DIMN-H100 1.00 0.0,1000.0 217.3,1163.2 244.8,1437.8 -0.0997 200");
  EXPECT_EQ(lines[3], "INSERT H-C型钢200 H-0墙檩 256 2189.1,781.1 -1.000,0.800 -0.0997");
  // This dimension starts where the first ended, so the two chain. 1990.1·0.995 + 199·0.0995 ≈
  // 2000, matching txtD.
  EXPECT_EQ(lines[4], "DIM H-标注QL 10 DIMN-H100 1.00 217.3,1163.2 2207.4,964.2 2234.9,1238.8 -0.0997 2000");
}

TEST_F(PurlinCommandTest, ColumnOfPlatesMirroredKeepsSettingsForTheNextRun) {
  picker_.AddPoint({500, 6000});  // picked top first: the T plate starts at the lower point
  picker_.AddPoint({480, 0});
  // There is no preview: the dialog is set up and confirmed in one script, right after the pick.
  const PurlinCommandResult result = Run({kPick, [](forms::User& u) {
                                            u.Click(forms::ControlRef("optType", 2));
                                            u.Click("chkMirr");
                                            u.Click(forms::ControlRef("chkFX", 1));
                                            u.Paste(forms::ControlRef("txtDt", 2), "");
                                            u.Paste("txtDimH", "200");
                                            u.Click("cmdOk");
                                          }});
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  EXPECT_EQ(result.entities, 4);
  const std::string missing = bexel::testing::PythonCheckerMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const auto lines = Dump();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "AUDIT 0 0");
  // Both T plates sit on x = 480, 1500 apart. The first has x scale -1 at rotation 0; the second
  // has scale 1, turned by 3.1416.
  EXPECT_EQ(lines[1], "INSERT H-T节板 H-0墙檩 256 480.0,1200.0 -1.000,1.000 0.0000");
  // Mirrored: dimensions to the right, N = 105, M = 200 × 1.6 + 300 - 105 = 515, scale 200/100.
  EXPECT_EQ(lines[2], "DIM H-标注QL 10 DIMN-H100 2.00 480.0,0.0 585.0,1200.0 1100.0,1200.0 1.5708 1200");
  EXPECT_EQ(lines[3], "INSERT H-T节板 H-0墙檩 256 480.0,2700.0 1.000,1.000 3.1416");

  // The next run opens with these settings.
  const PurlinCommandResult next = Run({[](forms::User& u) {
    // The stored settings come back into the new dialog: the lower picked point and the mirror box
    // still checked.
    EXPECT_EQ(u.Get<forms::Label>("lbPt1").Caption(), "起点:480,0");
    EXPECT_EQ(u.Get<forms::CheckBox>("chkMirr").Value(), 1);
    u.Click("cmdCancel");
  }});
  EXPECT_EQ(next.status, CommandStatus::Cancelled);
}

TEST_F(PurlinCommandTest, CancelAfterPreviewAndACancelledPickLeaveTheDrawingAsItWas) {
  // The model-space count must match after preview then cancel, so whatever the preview drew is
  // gone again.
  const long before = app_->ActiveDocument()->ModelSpace()->Count();
  picker_.AddPoint({0, 0});
  picker_.AddPoint({0, 6000});
  EXPECT_EQ(Run({kPick, kPreview, kCancel}).status, CommandStatus::Cancelled);
  EXPECT_EQ(app_->ActiveDocument()->ModelSpace()->Count(), before);
  picker_.AddCancel();
  const PurlinCommandResult picked = Run({kPick});
  EXPECT_EQ(picked.status, CommandStatus::Cancelled);
  EXPECT_EQ(picked.calls.size(), 1u);
  // Neither run in this test confirmed, so no settings value was ever written.
  EXPECT_FALSE(app_->registry().ReadString(kShortNamesKey, kPurlinSettingsValue));
}

}  // namespace
}  // namespace bexel::loader
