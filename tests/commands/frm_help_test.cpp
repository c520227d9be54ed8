// The help dialog through a scripted user: the names it reads, the checks on saving, the
// registry and the aliases in the drawing, the failure of a definition, the question on
// closing, and the tool bar option.
#include <fstream>

#include "common/text_ops.h"
#include "help_fixture.h"
#include "session/session.h"

namespace bexel::commands::testing {
namespace {

using forms::MessageResult;

// Default short names, one per command row in table order.
const std::vector<std::string> kDefaults = {"TB", "DH", "DF", "PJB", "DK"};

// Each of the rows shows a full name, a number from 1 and an icon. Typing into a full-name box
// leaves it unchanged.
TEST_F(HelpTest, ShowsTheUsageTextAndTheCommandTable) {
  frmHelp& help = Open();
  EXPECT_EQ(help.Get<forms::Label>("Lb", 0).Caption(), "1、将鼠标移动到图片框内，可用滚轮缩放图形（自动以鼠标指针为");
  EXPECT_EQ(help.Get<forms::Label>("Lb", 6).Caption(), "作为标记。");
  const std::vector<std::string> full = {"Trabex", "deltbs", "deltbf", "pjbsc", "DaKongHG"};
  for (int row = 0; row < kCommandCount; ++row) {
    EXPECT_EQ(help.Get<forms::TextBox>("sdfg", row).Text(), full[static_cast<std::size_t>(row)]);
    EXPECT_EQ(help.Get<forms::Label>("lbNo", row).Caption(), std::to_string(row + 1));
    EXPECT_FALSE(help.Get<forms::Image>("Image1", row).PictureName().empty());
  }
  EXPECT_EQ(help.Get<forms::Label>("lbDesc", 2).Caption(), "删除辅助线");
  // Full names are shown, not edited.
  user_->Type({"sdfg", 0}, "X");
  EXPECT_EQ(help.Get<forms::TextBox>("sdfg", 0).Text(), "Trabex");
}

// Surrounding parentheses and extra spaces are ignored, and names beyond five are dropped. An
// empty value gives the defaults. Too few names report out of range and keep the defaults for the
// rest. Names with forbidden characters fall back to the defaults, with a message for the first
// one only.
TEST_F(HelpTest, FillsTheBoxesFromTheStoredValue) {
  struct Case {
    std::string stored;
    std::vector<std::string> boxes;
    std::vector<std::string> messages;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"(TB  DH DF   PJB DK)", kDefaults, {}},
      {"A B C D E F", {"A", "B", "C", "D", "E"}, {}},
      {"", kDefaults, {}},
      {"X1 X2 X3", {"X1", "X2", "X3", "PJB", "DK"}, {"下标越界"}},
      // A hand-edited value whose names would add forms to the definitions.
      {"X()(C:Trabex))(C:Trabex B2 C3 X)(defun!C:TB E5",
       {"TB", "B2", "C3", "PJB", "E5"},
       {"命令名称X()(C:Trabex))(C:Trabex中不能含有以下字符：\n' ( ) \" . ; 及空格！"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Store(c.stored);
    // Only the messages raised by this Open are compared, counted from the size before it.
    const std::size_t before = ui_.Messages().size();
    Open();
    EXPECT_EQ(Boxes(), c.boxes) << c.stored;
    const std::vector<std::string> texts = ui_.MessageTexts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<long>(before), texts.end()), c.messages) << c.stored;
  }
  // Loading names never runs a command.
  EXPECT_TRUE(runs_.empty());
}

// Each refused name leaves its message and focuses its box with the whole text selected. It is
// then reset to the default, so each save has only one bad name.
TEST_F(HelpTest, RefusedNamesStoreNothingAndFocusTheirBox) {
  Store("TB DH DF PJB DK");
  frmHelp& help = Open();
  struct Case {
    int row;
    std::string typed;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {1, "T B", "命令名称T B中不能含有以下字符：\n' ( ) \" . ; 及空格！"},
      {2, "!X", "命令名称!X不能以!开头。"},
      {3, "?", "命令名称不能使用单独一个问号。"},
      {4, "", "命令名称不能为空白，可以使用默认简化命令：DK。"},
      {0, "X)(C:deltbs", "命令名称X)(C:deltbs中不能含有以下字符：\n' ( ) \" . ; 及空格！"},
  };
  // clang-format on
  for (const Case& c : cases) {
    help.Get<forms::TextBox>("txtNm", c.row).SetText(c.typed);
    user_->Click("cmdSave");
    EXPECT_EQ(ui_.Messages().back().text, c.message);
    EXPECT_EQ(help.ActiveControl(), help.Find("txtNm", c.row));
    // The selection covers the whole typed name, measured in characters.
    EXPECT_EQ(help.Get<forms::TextBox>("txtNm", c.row).SelLength(), static_cast<int>(Characters(c.typed).size()));
    help.Get<forms::TextBox>("txtNm", c.row).SetText(kDefaults[static_cast<std::size_t>(c.row)]);
  }
  // No refused save stored or evaluated anything.
  EXPECT_EQ(Stored(), "TB DH DF PJB DK");
  EXPECT_TRUE(help.Evaluations().empty());
  EXPECT_TRUE(runs_.empty());
}

// Names are trimmed (" HG " becomes HG), stored separated by spaces, and defined at once through
// five evaluations. Each alias then runs its full command, and hg shows that the match ignores
// case.
TEST_F(HelpTest, SavedNamesAreStoredAndWorkAtOnce) {
  frmHelp& help = Open();
  help.Get<forms::TextBox>("txtNm", 0).SetText(" HG ");
  help.Get<forms::TextBox>("txtNm", 3).SetText("??");
  user_->Click("cmdSave");
  EXPECT_EQ(ui_.Messages().back().text, "简化命令保存成功！");
  EXPECT_EQ(ui_.Messages().back().title, "保存");
  EXPECT_EQ(Stored(), "HG DH DF ?? DK");
  EXPECT_EQ(help.SavedName(0), "HG");
  ASSERT_EQ(help.Evaluations().size(), 5u);
  EXPECT_EQ(help.Evaluations()[0].expression, "(progn(defun C:HG()(C:Trabex))1)");
  EXPECT_EQ(help.Evaluations()[0].result, "1");
  EXPECT_TRUE(runs_.empty());  // defining runs nothing
  EXPECT_EQ(Run("hg"), (std::map<std::string, int>{{"Trabex", 1}}));
  EXPECT_EQ(Run("??"), (std::map<std::string, int>{{"pjbsc", 1}}));
  EXPECT_EQ(Run("DK"), (std::map<std::string, int>{{"DaKongHG", 1}}));
  // Saved: closing asks nothing.
  user_->Click("cmdClose");
  EXPECT_FALSE(help.IsLoaded());
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// A host reporting version 15.06s is started and wired into the session, with every command
// defined, before the dialog opens; saving still defines the aliases.
TEST_F(HelpTest, AVersion15HostGivesItsOwnVisualLispObject) {
  app_ = host::embedded::ApplicationImpl::Start({.version = "15.06s"});
  session::Session().gApp = app_;
  session::Session().gRegistry = &app_->registry();
  for (const CommandRow& row : kCommandRows) app_->DefineCommand(std::string(row.fullName), [] {});
  Open();
  user_->Click("cmdSave");
  EXPECT_EQ(ui_.Messages().back().text, "简化命令保存成功！");
  EXPECT_TRUE(Defined("PJB"));
}

// Row 1, given the name of a host command, fails to define. Its error and a summary are shown, yet
// all the names are stored and the other aliases are defined.
TEST_F(HelpTest, AFailedDefinitionIsReportedAndTheNamesStayStored) {
  frmHelp& help = Open();
  help.Get<forms::TextBox>("txtNm", 1).SetText("Trabex");  // the host refuses to redefine its own command
  help.Get<forms::TextBox>("txtNm", 2).SetText("DF2");
  user_->Click("cmdSave");
  const auto& messages = ui_.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title, "5,1)");  // the evaluator refuses with the invalid-call error
  EXPECT_NE(messages[0].text.find("系统命令"), std::string::npos);
  EXPECT_EQ(messages[1].text, "简化命令定义失败,需重新打开CAD文档使简化命令生效。");
  EXPECT_EQ(Stored(), "TB Trabex DF2 PJB DK");
  // The others were all attempted and defined; the host's own command is untouched.
  EXPECT_TRUE(Defined("DF2"));
  EXPECT_TRUE(Defined("DK"));
  EXPECT_EQ(help.Evaluations()[1].result, "-11");
  EXPECT_EQ(Run("Trabex"), (std::map<std::string, int>{{"Trabex", 1}}));
  // The saved copies were set: closing does not ask again.
  user_->Click("cmdClose");
  EXPECT_FALSE(help.IsLoaded());
}

// With the active drawing closed, every definition fails and SaveShortNames returns false. The
// stored names stay as they were.
TEST_F(HelpTest, WithoutVisualLispEveryDefinitionFailsAfterItsRetries) {
  app_->Close(app_->Active());  // no drawing: the VisualLISP object has no active document
  frmHelp& help = Open();
  EXPECT_FALSE(help.SaveShortNames());
  const auto texts = ui_.MessageTexts();
  ASSERT_EQ(texts.size(), 6u);  // one box per alias, then the failure
  EXPECT_EQ(ui_.Messages()[0].title, "91,1)");
  EXPECT_EQ(texts.back(), "简化命令定义失败,需重新打开CAD文档使简化命令生效。");
  EXPECT_EQ(Stored(), "TB DH DF PJB DK");
}

TEST_F(HelpTest, ClosingAsksWhenANameDiffersFromItsSavedCopy) {
  // No key: the saved copies are empty, so even an untouched dialog asks. No closes.
  ui_.AddAnswer(MessageResult::No);
  frmHelp& first = Open();
  // The queued No answers the question, so the form unloads and nothing is stored.
  EXPECT_TRUE(user_->Close());
  EXPECT_EQ(ui_.Messages().back().text, "简化命令已修改，要保存吗？");
  EXPECT_EQ(ui_.Messages().back().title, "保存简化命令");
  EXPECT_EQ(ui_.Messages().back().buttons, forms::MessageButtons::YesNoCancel);
  EXPECT_FALSE(first.IsLoaded());
  EXPECT_FALSE(Stored());

  // Cancel keeps it open; Yes with a refused name keeps it open; Yes with good names saves.
  Store("A B C D E");
  frmHelp& help = Open();
  help.Get<forms::TextBox>("txtNm", 0).SetText("!A");
  // An answer is queued before each close. Cancel keeps the form open. Yes with a refused name
  // keeps it open and shows the refusal. Yes with good names saves, defines and unloads.
  ui_.AddAnswer(MessageResult::Cancel);
  user_->Click("cmdClose");
  EXPECT_TRUE(help.Visible());
  ui_.AddAnswer(MessageResult::Yes);
  user_->Click("cmdClose");
  EXPECT_TRUE(help.Visible());
  EXPECT_EQ(ui_.Messages().back().text, "命令名称!A不能以!开头。");
  help.Get<forms::TextBox>("txtNm", 0).SetText("A1");
  ui_.AddAnswer(MessageResult::Yes);
  user_->Click("cmdClose");
  EXPECT_FALSE(help.IsLoaded());
  EXPECT_EQ(Stored(), "A1 B C D E");
  EXPECT_TRUE(Defined("A1"));
}

// Defaults equal to the stored names ask nothing on close. Otherwise the boxes change while
// SavedName keeps the stored copy, so closing asks, and No leaves the stored value.
TEST_F(HelpTest, DefaultNamesAskOnClosingOnlyWhenTheyDifferFromTheStoredOnes) {
  Store("TB DH DF PJB DK");
  frmHelp& same = Open();
  user_->Click("cmdDefault");
  user_->Click("cmdClose");
  EXPECT_FALSE(same.IsLoaded());
  EXPECT_TRUE(ui_.Messages().empty());

  Store("A B C D E");
  frmHelp& other = Open();
  user_->Click("cmdDefault");
  EXPECT_EQ(Boxes(), kDefaults);
  EXPECT_EQ(other.SavedName(0), "A");
  ui_.AddAnswer(MessageResult::No);
  user_->Click("cmdClose");
  EXPECT_FALSE(other.IsLoaded());
  EXPECT_EQ(Stored(), "A B C D E");
}

// The option reads the toolbar's visibility when the dialog opens. The first click shows the bar
// and repaints the host window once, and the second hides it again.
TEST_F(HelpTest, TheToolbarOptionFollowsTheHostBothWays) {
  auto bar = app_->menuGroups()->Item(0)->Toolbars()->Item(0);  // MERVANE / ID_BEXEL
  bar->SetVisible(false);
  frmHelp& help = Open();
  auto& option = help.Get<forms::CheckBox>("chkOpen");
  EXPECT_EQ(option.Value(), 0);
  user_->Click("chkOpen");
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(app_->desktop()->PaintCount(app_->hwnd()), 1);
  user_->Click("chkOpen");
  EXPECT_FALSE(bar->Visible());

  bar->SetVisible(true);
  frmHelp& again = Open();
  EXPECT_EQ(again.Get<forms::CheckBox>("chkOpen").Value(), 1);
  EXPECT_TRUE(bar->Visible());  // reading the state changes nothing
  EXPECT_EQ(app_->desktop()->PaintCount(app_->hwnd()), 2);
}

// Group and toolbar names match in any case. With the group removed, the click still succeeds,
// checks the box and shows no message.
TEST_F(HelpTest, TheToolbarIsFoundByNamesInAnyCaseAndAMissingOneIsLeftAlone) {
  app_->menuGroups()->Remove("MERVANE");
  auto bar = app_->menuGroups()->Add("Mervane")->AddToolbar("Trabex", "Id_Bexel", false);
  Open();
  user_->Click("chkOpen");
  EXPECT_TRUE(bar->Visible());

  app_->menuGroups()->Remove("Mervane");
  frmHelp& help = Open();
  EXPECT_TRUE(user_->Click("chkOpen"));
  EXPECT_EQ(help.Get<forms::CheckBox>("chkOpen").Value(), 1);
  EXPECT_TRUE(ui_.Messages().empty());
}

}  // namespace
}  // namespace bexel::commands::testing
