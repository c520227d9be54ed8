// What the member preview shows, compared shape by shape with what it showed before its redraw
// was made faster: the example members as their scripts set them up in the dialog (fitted, after
// a wheel step and after a drag), and the members of the redraw benchmarks drawn directly (a full
// and a view-only redraw). Each display list is written as text (support/display_dump.h) and
// its hash compared; a mismatch leaves the text in the test's temporary folder for a diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "member/form1.h"
#include "member/geometry/member_preview.h"
#include "member/geometry/preview_painter.h"
#include "script/script.h"
#include "script/script_player.h"
#include "support/display_dump.h"
#include "support/host_session.h"
#include "support/preview_members.h"

namespace bexel::member {
namespace {

struct Expected {
  const char* name;
  std::size_t lines;
  std::uint64_t hash;
};

// clang-format off
const Expected kExpected[] = {
    {"beam fitted", 1393, 0x70acdc8d128da33b},
    {"beam wheel", 1393, 0x8a6d0b2721d1f902},
    {"beam drag", 1393, 0x8db51538ebc5c27c},
    {"column fitted", 984, 0x2c7dd73d9171b9fd},
    {"column wheel", 984, 0x63b85188b07f8b8c},
    {"column drag", 984, 0xdc230ecbde1d062b},
    {"detail fitted", 1016, 0x7d007d4e7638234e},
    {"detail wheel", 1016, 0xc44631d852e6a6dc},
    {"detail drag", 1016, 0xe7df00bae027aa72},
    {"plain beam full", 971, 0xb303e132a46c7af},
    {"plain beam view", 971, 0x624c19a03d5b6f3a},
    {"tapered beam full", 1720, 0x42bdb2a768f773a},
    {"tapered beam view", 1720, 0xae2aa5fa255d09c9},
    {"column full", 1563, 0x5ab7a6c43fd3df03},
    {"column view", 1563, 0xce4c37736bb0275c},
};
// clang-format on

const Expected* Find(const std::string& name) {
  for (const Expected& e : kExpected) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

void ExpectShows(const std::string& name, const forms::DisplayList& list) {
  const std::string dump = testing::DumpDisplayList(list);
  std::size_t lines = 0;
  for (const char c : dump) lines += c == '\n';
  const std::uint64_t hash = testing::TextHash(dump);
  const Expected* expected = Find(name);
  ASSERT_NE(expected, nullptr) << name;
  EXPECT_EQ(lines, expected->lines) << name;
  EXPECT_EQ(hash, expected->hash) << name;
  if (lines != expected->lines || hash != expected->hash) {
    const std::string file = ::testing::TempDir() + "display-" + name + ".txt";
    std::ofstream(file) << dump;
    ADD_FAILURE() << "{\"" << name << "\", " << lines << ", 0x" << std::hex << hash << std::dec << "}, in " << file;
  }
}

// The dialog actions of an example script up to its confirm or cancel.
std::vector<script::ScriptAction> SetUpActions(const std::string& example) {
  std::ifstream in(std::string(BEXEL_EXAMPLES_DIR) + "/" + example + ".script");
  std::vector<script::ScriptAction> actions;
  for (script::ScriptAction& a : script::ParseScript(in)) {
    if (a.kind == script::ActionKind::Click && (a.control == "cmdOk" || a.control == "cmdCancel")) break;
    if (a.IsDialogAction()) actions.push_back(std::move(a));
  }
  return actions;
}

TEST(PreviewDisplayTest, TheExampleMembersShowWhatTheyShowed) {
  for (const char* example : {"beam", "column", "detail"}) {
    SCOPED_TRACE(example);
    testing::HostSession session;
    forms::ScriptedUi ui;
    Form1 form(ui);
    form.Show();
    forms::User user(form);
    script::ScriptPlayer player(SetUpActions(example));
    player.PlayDialog(user);
    ASSERT_TRUE(ui.Messages().empty());
    const auto& pic = form.Get<forms::PictureBox>("Pic");
    const std::string name = example;
    ExpectShows(name + " fitted", pic.Display());

    const Point centre{pic.ScaleLeft() + pic.ScaleWidth() / 2, pic.ScaleTop() + pic.ScaleHeight() / 2};
    ASSERT_TRUE(user.Wheel("Pic", {centre.x + pic.ScaleWidth() / 7, centre.y}, -120));
    ExpectShows(name + " wheel", pic.Display());
    user.Drag("Pic", centre, {centre.x - pic.ScaleWidth() / 9, centre.y + pic.ScaleWidth() / 13});
    ExpectShows(name + " drag", pic.Display());
  }
}

TEST(PreviewDisplayTest, TheBenchmarkMembersShowWhatTheyShowed) {
  struct Member {
    const char* name;
    member::PreviewInputs inputs;
  };
  const Member members[] = {
      {"plain beam", testing::PlainBeamPreview()},
      {"tapered beam", testing::TaperedBeamPreview()},
      {"column", testing::ColumnPreview()},
  };
  testing::HostSession session;
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  picture.Move(5070, 75, 7290, 7290);
  picture.SetBackColor(forms::Color::Rgb(0, 0, 0));
  picture.SetForeColor(member::ToColor(member::Colour::Green));
  const preview::OutlineSource source = preview::HostOutlines(ui, "Trabex V1.0");
  for (const Member& m : members) {
    preview::PreviewOutlines outlines;
    preview::ViewState view;
    picture.Cls();
    ASSERT_TRUE(member::DrawMemberPreview(picture, m.inputs, view, outlines, source).labelsDrawn);
    ExpectShows(std::string(m.name) + " full", picture.Display());
    view.ViewScale = 1.1f;
    view.ViewPanX = 300;
    view.ViewPanY = -170;
    view.ViewOnlyRedraw = true;
    picture.Cls();
    ASSERT_TRUE(member::DrawMemberPreview(picture, m.inputs, view, outlines, source).labelsDrawn);
    ExpectShows(std::string(m.name) + " view", picture.Display());
  }
}

}  // namespace
}  // namespace bexel::member
