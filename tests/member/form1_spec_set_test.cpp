// The section list in the dialog: adding, deleting, picking, the context menu, and reading the section texts
// of the drawing's texts through the named selection set.
#include <string>
#include <vector>

#include "common/error.h"
#include "common/text_ops.h"
#include "member/form1_fixture.h"
#include "member/spec_set.h"
#include "member/spec_text.h"
#include "session/session.h"

namespace bexel::member::testing {
namespace {

// The dialog opens showing this text, so it is what cmdAdd puts into the list and what the list
// selects when the stored set holds it.
constexpr const char* kShown = "H300~500x200x6x8";  // the section text of the dialog as it first opens

// Builds the data file's section-list line: the entries joined by the field separator, in list
// order.
std::string Line(const std::vector<std::string>& entries) { return JoinText(entries, kFieldSeparator); }

// Twenty stored entries (H300 to H319) fill the set. Adding the shown text puts it at index 0 and
// drops the last entry, so the list still has 20 and ends at stored[18]. Because the shown text is
// now in the set, cmdDel enables and cmdAdd disables.
TEST_F(Form1Test, AddingPutsTheSpecFirstAndKeepsTwentyAtMost) {
  std::vector<std::string> stored;
  for (int i = 0; i < 20; ++i) stored.push_back("H" + std::to_string(300 + i) + "x200x6x8");
  WriteDataFile(JoinSettings(FreshRecord()), Line(stored));
  Open();
  EXPECT_EQ(ListEntries(), stored);
  EXPECT_FALSE(Enabled("cmdDel"));  // the shown section text is not in the set

  user_->Click("cmdAdd");
  const std::vector<std::string> entries = ListEntries();
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries.front(), kShown);
  EXPECT_EQ(entries.back(), stored[18]);
  EXPECT_EQ(form_->Get<forms::ListBox>("lstGuiGe").ListIndex(), 0);
  EXPECT_TRUE(Enabled("cmdDel"));
  EXPECT_FALSE(Enabled("cmdAdd"));
}

// A settings line of the wrong field count falls back to the defaults; the section list line and
// the file stay.
TEST_F(Form1Test, ABadSettingsLineKeepsTheSpecSetAndTheFile) {
  // "1,2,3" has three fields, so it is not a valid settings line, yet the file keeps both of its
  // lines.
  WriteDataFile("1,2,3", Line({"H350x180x6x10", "H300x200x6x8"}));
  Open();
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"H350x180x6x10", "H300x200x6x8"}));
  const std::vector<std::string> kept = DataFile();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1], Line({"H350x180x6x10", "H300x200x6x8"}));
}

// "h300X200x6x8" differs from the stored entry only in letter case, so the add is refused with a
// message and the list stays as it was.
TEST_F(Form1Test, AddingASpecTheSetHoldsInAnyCaseIsRefused) {
  WriteDataFile(JoinSettings(FreshRecord()), "H300x200x6x8");
  Open();
  user_->Paste("txtGuiGe", "h300X200x6x8");
  user_->Click("cmdAdd");
  EXPECT_EQ(ui_.MessageTexts().back(), kSpecAlreadyInSetMessage);
  EXPECT_EQ(ListEntries(), std::vector<std::string>{"H300x200x6x8"});
}

// Picking the first entry fills the inputs and rewrites the section text as "H350x180x6x10". With
// a single height, chkJieMian stays clear. The second entry is not taken as a section text: it
// empties the box, shows the invalid-text banner and holds the confirm button, while focus stays
// on the list and the dialog stays ready.
TEST_F(Form1Test, PickingAnEntryAppliesItAndAnInvalidEntryShowsTheBanner) {
  WriteDataFile(JoinSettings(FreshRecord()), Line({"H350X180X6X10", "300x200x6x8"}));
  Open();
  user_->Pick("lstGuiGe", "H350X180X6X10");
  EXPECT_EQ(Text("txtJieMian1"), "350");
  EXPECT_FALSE(Checked("chkJieMian"));
  EXPECT_EQ(Text("txtWidth1"), "180");
  EXPECT_EQ(Text("txtYiHou1"), "10");
  EXPECT_EQ(Text("txtGuiGe"), "H350x180x6x10");
  EXPECT_TRUE(Enabled("cmdDel"));  // the entry is the shown section text (compared without case)

  user_->Pick("lstGuiGe", "300x200x6x8");
  EXPECT_EQ(Banner(), std::vector<std::string>{std::string(kInvalidSpecMessage)});
  EXPECT_EQ(Text("txtGuiGe"), "");
  EXPECT_FALSE(Enabled("cmdOk"));
  EXPECT_EQ(ActiveName(), "lstGuiGe");
  EXPECT_TRUE(form_->IsReady());
}

// On opening, the list selects the entry that equals the shown text, here index 1. Deleting it
// leaves nothing selected and the shown text outside the set, so cmdDel disables and cmdAdd
// enables.
TEST_F(Form1Test, DeletingNeedsASelectedEntry) {
  WriteDataFile(JoinSettings(FreshRecord()), Line({"H350x180x6x10", kShown}));
  Open();
  EXPECT_EQ(form_->Get<forms::ListBox>("lstGuiGe").ListIndex(), 1);  // the shown section text
  user_->Click("cmdDel");
  EXPECT_EQ(ListEntries(), std::vector<std::string>{"H350x180x6x10"});
  EXPECT_FALSE(Enabled("cmdDel"));
  EXPECT_TRUE(Enabled("cmdAdd"));

  // Pressing the button from code with no selection shows a message, returns focus to the list and
  // removes nothing.
  form_->Get<forms::CommandButton>("cmdDel").Press();  // by code, with nothing selected
  EXPECT_EQ(ui_.MessageTexts().back(), kSelectSpecToDeleteMessage);
  EXPECT_EQ(ActiveName(), "lstGuiGe");
  EXPECT_EQ(ListEntries().size(), 1u);
}

// The menu choice is queued before the right-button release that opens the menu. The second
// release comes with nothing selected, so no second popup is recorded.
TEST_F(Form1Test, TheListsContextMenuDeletesTheSelectedEntry) {
  WriteDataFile(JoinSettings(FreshRecord()), Line({"H350x180x6x10", kShown}));
  Open();
  ui_.AddMenuChoice("mnuDelete");
  user_->MouseUp("lstGuiGe", {forms::kRightButton, 0, 0, 0});
  EXPECT_EQ(ui_.PopupMenus(), std::vector<std::string>{"mnuList"});
  EXPECT_EQ(ListEntries(), std::vector<std::string>{"H350x180x6x10"});
  user_->MouseUp("lstGuiGe", {forms::kRightButton, 0, 0, 0});  // nothing selected: no menu
  EXPECT_EQ(ui_.PopupMenus().size(), 1u);
}

// Five texts and a line give three entries, so not every text adds one. The named selection set
// exists while the dialog is loaded, and unloading removes it, so Item then throws.
TEST_F(Form1Test, ReadingTheDrawingAddsItsSpecTextsNewestFirst) {
  auto space = session::Session().gModelSpace;
  for (const char* text : {"H400~300x200x6x10/12", "说明", "h300X200x6x8-1", "H(400～300)x200x6x10", "H300x200x6x8"}) {
    space->AddText(text, {0, 0, 0}, 100);
  }
  space->AddLine({0, 0, 0}, {1, 1, 0});
  Open();
  user_->Click("cmdRead");
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"H400~300x200x6x10", "H300x200x6x8", "H400~300x200x6x10/12"}));
  EXPECT_FALSE(Enabled("cmdDel"));
  EXPECT_TRUE(ui_.Messages().empty());

  auto sets = session::Session().gDoc->SelectionSets();
  EXPECT_EQ(sets->Item(std::string(kSpecSelectionSet))->Count(), 4);
  form_->Unload();
  EXPECT_THROW(sets->Item(std::string(kSpecSelectionSet)), RuntimeError);
}

// Deleting the named selection set before reading makes the host call fail. That failure becomes a
// single message, and the dialog stays loaded with an empty list.
TEST_F(Form1Test, AHostFailureWhileReadingIsReportedAndKeepsWhatWasRead) {
  Open();
  session::Session().gDoc->SelectionSets()->Item(std::string(kSpecSelectionSet))->Delete();
  user_->Click("cmdRead");
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_TRUE(ListEntries().empty());
  EXPECT_TRUE(form_->IsLoaded());
}

}  // namespace
}  // namespace bexel::member::testing
