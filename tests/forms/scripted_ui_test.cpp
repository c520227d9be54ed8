/*
 * Checks ScriptedUi, which drives forms from queued scripts: each modal show takes the next script
 * added and runs it as a User on the form shown. Questions and popup menus take their answers and
 * choices from queues of their own. A run that leaves a dialog open, finds no script or no fitting
 * answer, or names an unknown menu item fails with UiScriptError. The UI logs the modal forms,
 * messages and popup menus it handled, and the tests compare those logs.
 */
#include <gtest/gtest.h>

#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;

TEST(ScriptedUiTest, AModalShowRunsTheScriptAsAUserUntilTheFormCloses) {
  ScriptedUi ui;
  TestForm form(ui);
  // Unloading from the button's click is what ends the modal show here.
  form.cmd.OnClick = [&] { form.Unload(); };
  // Controls are named by id; an index picks one option of the optType array.
  ui.AddScript([](User& user) {
    user.Type("txtA", "12");
    user.Click({"optType", 1});
    user.Click("cmdOk");
  });
  form.ShowModal();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.txt.Text(), "12");
  EXPECT_TRUE(form.opt1.Value());
  // An unload by code reports QueryUnload mode 1.
  EXPECT_EQ(form.lifecycle, (std::vector<std::string>{"Load", "Activate", "QueryUnload(1)", "Unload"}));
  EXPECT_EQ(ui.ModalForms(), std::vector<std::string>{"frmTest"});
}

TEST(ScriptedUiTest, ADialogLeftOpenOrShownWithoutAScriptFailsTheRun) {
  ScriptedUi ui;
  TestForm form(ui);
  // No script is queued, so the modal show cannot run.
  EXPECT_THROW(form.ShowModal(), UiScriptError);
  ui.AddScript([](User& user) { user.Click("cmdOk"); });  // clicking does not close this form
  try {
    form.ShowModal();
    ADD_FAILURE() << "no error";
  } catch (const UiScriptError& error) {
    // The error must say that the dialog is still open.
    EXPECT_NE(std::string(error.what()).find("对话框仍然打开"), std::string::npos);
  }
  ui.AddScript([](User& user) { user.Click("nothing"); });
  form.Hide();
  // A script whose step cannot be carried out also ends the run with UiScriptError.
  EXPECT_THROW(form.ShowModal(), UiScriptError);
}

TEST(ScriptedUiTest, QuestionsTakeTheirAnswersFromTheQueueAndNeverGoUnanswered) {
  ScriptedUi ui;
  // No answer is queued yet.
  EXPECT_THROW(ui.Question("简化命令已修改，要保存吗？", "保存简化命令"), UiScriptError);
  ui.AddAnswer(MessageResult::No);
  ui.AddAnswer(MessageResult::Ok);
  // Answers are taken first in, first out, so No comes first.
  EXPECT_EQ(ui.Question("简化命令已修改，要保存吗？", "保存简化命令"), MessageResult::No);
  // The next answer, Ok, is not one of the Yes and No buttons, so the box refuses it.
  EXPECT_THROW(ui.MessageBox("?", "t", MessageIcon::Question, MessageButtons::YesNo), UiScriptError);
  ui.Information("简化命令保存成功！", "保存");  // needs no answer
  // Only the two boxes that went ahead are logged; the two that threw are not.
  ASSERT_EQ(ui.Messages().size(), 2u);
  const auto& question = ui.Messages()[0];
  EXPECT_EQ(question.title, "保存简化命令");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  // Question offers Yes, No and Cancel.
  EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(question.result, MessageResult::No);
  EXPECT_EQ(ui.Messages()[1].icon, MessageIcon::Information);
}

TEST(ScriptedUiTest, TheCloseBoxAsksQueryUnloadWithItsOwnMode) {
  ScriptedUi ui;
  TestForm form(ui);
  form.refuseUnload = true;
  ui.AddScript([&](User& user) {
    // The close box asks QueryUnload with mode 0; refused, the form stays shown.
    user.Close();
    EXPECT_TRUE(form.Visible());
    form.refuseUnload = false;
    user.Close();
  });
  form.ShowModal();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.lifecycle,
            (std::vector<std::string>{"Load", "Activate", "QueryUnload(0)", "QueryUnload(0)", "Unload"}));
}

TEST(ScriptedUiTest, TheFormUnderANestedModalFormIsActivatedAgainWhenItCloses) {
  ScriptedUi ui;
  TestForm owner(ui);
  TestForm help(ui);
  // The owner's button opens a second modal form, which takes the second script.
  owner.cmd.OnClick = [&] { help.ShowModal(); };
  ui.AddScript([](User& user) {
    user.Click("cmdOk");
    // Hiding the owner ends its modal show while it stays loaded.
    user.form().Hide();
  });
  ui.AddScript([](User& user) { user.Close(); });
  owner.ShowModal();
  // The second Activate comes when the nested form closes.
  EXPECT_EQ(owner.lifecycle, (std::vector<std::string>{"Load", "Activate", "Activate"}));
  EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmTest", "frmTest"}));
  EXPECT_FALSE(help.IsLoaded());
  EXPECT_TRUE(owner.IsLoaded());
}

TEST(ScriptedUiTest, APopupMenuChoiceClicksAnItemThatIsEnabled) {
  ScriptedUi ui;
  TestForm form(ui);
  int zooms = 0;
  form.mnuZoom.OnClick = [&] { ++zooms; };
  form.lst.OnMouseUp = [&](const MouseEvent& e) {
    // The menu appears only on the right button's release.
    if (e.button == kRightButton) form.PopupMenu(form.mnuRight);
  };
  form.Show();
  User user(form);
  const MouseEvent right{kRightButton, 0, 10, 10};
  ui.AddMenuChoice("mnuZoom");
  user.MouseUp(form.lst, right);
  form.mnuZoom.SetEnabled(false);
  // This choice names a disabled item, so it is used up without a click.
  ui.AddMenuChoice("mnuZoom");
  user.MouseUp(form.lst, right);
  user.MouseUp(form.lst, right);  // no choice queued: dismissed
  EXPECT_EQ(zooms, 1);
  // Each popup is logged by name, whether or not an item was chosen.
  EXPECT_EQ(ui.PopupMenus(), (std::vector<std::string>{"mnuRight", "mnuRight", "mnuRight"}));
  ui.AddMenuChoice("mnuMissing");
  // A choice naming no item of the menu fails.
  EXPECT_THROW(user.MouseUp(form.lst, right), UiScriptError);
}

TEST(ScriptedUiTest, AWheelOverAPictureReachesTheFormAtTheScreenPixelUnderThePointer) {
  ScriptedUi ui;
  TestForm form(ui);
  // Outer 500 × 400 px at (100, 200) around a 490 × 370 px client area: border 5, caption 25.
  form.Move(1500, 3000, 7500, 6000);
  form.SetScaleSize(490, 370);
  form.pic.Move(150, 300, 7290, 7290);  // (10, 20) px, 486 × 486 px
  form.pic.Scale({0, 1000}, {1000, 0});
  User user(form);
  // The form is not shown, so the wheel reaches nothing.
  EXPECT_FALSE(user.Wheel(form.pic, {500, 500}, -120));  // not shown
  form.Show();
  EXPECT_TRUE(user.Wheel(form.pic, {500, 500}, -120));
  EXPECT_TRUE(user.Wheel(form.pic, {1000, 0}, 120));
  ASSERT_EQ(form.wheels.size(), 2u);
  // Worked: outer left 100, border 5, picture left 10, and (500, 500) is the middle of a 1000-unit
  // system over 486 px, 243 px in.
  EXPECT_EQ(form.wheels[0].screenX, 100 + 5 + 10 + 243);
  EXPECT_EQ(form.wheels[0].screenY, 200 + 25 + 20 + 243);
  EXPECT_EQ(form.wheels[0].delta, -120);
  // (1000, 0) is the bottom right corner, 486 px in each way.
  EXPECT_EQ(form.wheels[1].screenX, 100 + 5 + 10 + 486);
  EXPECT_EQ(form.wheels[1].screenY, 200 + 25 + 20 + 486);
}

}  // namespace
}  // namespace bexel::forms
