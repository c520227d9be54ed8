// The application object: the VisualLISP alias definitions, the registry, the windows and the
// tool bar.
#include <gtest/gtest.h>

#include "common/error.h"
#include "host/embedded/application.h"
#include "support/temp_root.h"

namespace bexel::host::embedded {
namespace {

// Evaluates one LISP expression through the VisualLISP object named by programId: the document's
// read function turns the text into a form, eval runs that form, and Print turns the result back
// into text. Any error thrown by these calls reaches the caller, which is what the refusal tests
// rely on.
std::string Eval(host::Application& application, const std::string& programId, const std::string& expression) {
  auto functions = application.GetInterfaceObject(programId)->ActiveDocument()->Functions();
  auto form = functions->Item("read")->funcall({expression});
  return functions->Item("eval")->funcall({form})->Print();
}

TEST(Application, AnAliasDefinedThroughVisualLispRunsTheHostCommand) {
  auto application = ApplicationImpl::Start();
  int runs = 0;
  application->DefineCommand("Trabex", [&] { ++runs; });
  // progn returns 1 once the defun has run, so getting "1" shows the whole expression was
  // evaluated; the defun must then leave TB registered as a LISP command that runs the host
  // command.
  EXPECT_EQ(Eval(*application, "VL.Application.16", "(progn(defun C:TB()(C:Trabex))1)"), "1");
  auto& lisp = application->Active()->Lisp();
  ASSERT_TRUE(lisp.HasCommand("TB"));
  lisp.RunCommand("TB");
  EXPECT_EQ(runs, 1);
}

TEST(Application, VisualLispRefusesWhatItCannotEvaluateAndNothingRuns) {
  auto application = ApplicationImpl::Start();
  int runs = 0;
  application->DefineCommand("Trabex", [&] { ++runs; });
  // Three refusals: a function outside what is offered, a defun followed by a command call, and
  // text missing its closing parenthesis. The second shows that a defun is not kept when the rest
  // of its expression is refused.
  for (const char* expression : {"(startapp \"calc\")", "(progn(defun C:X()(C:Trabex))(command \"erase\"))",
                                 "(progn(defun C:TB()(C:Trabex))1"}) {
    EXPECT_THROW(Eval(*application, "VL.Application.16", expression), RuntimeError) << expression;
  }
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(application->Active()->Lisp().HasCommand("X"));
  auto functions = application->GetInterfaceObject("VL.Application.16")->ActiveDocument()->Functions();
  // load is not among the offered functions, so merely looking it up throws.
  EXPECT_THROW(functions->Item("load"), RuntimeError);
}

TEST(Application, TheVisualLispObjectFollowsTheHostVersion) {
  struct Case {
    const char* version;
    const char* programId;
    bool available;
  } cases[] = {{"16.2", "VL.Application.16", true},
               {"16.2", "VL.Application.1", false},
               {"15.06", "VL.Application.1", true},
               {"15.06", "VL.Application.16", false}};
  // Of the two program ids, 16.2 offers only VL.Application.16 and 15.06 only VL.Application.1;
  // asking for the other one throws.
  for (const Case& c : cases) {
    auto application = ApplicationImpl::Start({c.version});
    application->DefineCommand("DaKongHG", [] {});
    EXPECT_EQ(application->Version(), c.version);
    if (c.available) {
      EXPECT_EQ(Eval(*application, c.programId, "(progn(defun C:DK()(C:DaKongHG))1)"), "1") << c.version;
    } else {
      EXPECT_THROW(application->GetInterfaceObject(c.programId), RuntimeError) << c.version << c.programId;
    }
  }
}

TEST(Application, RegistryValuesSurviveARestart) {
  bexel::testing::TempRoot root;
  const std::string key = "Software\\Microsoft\\MyLispSettings\\Trabex";
  {
    auto first = ApplicationImpl::Start();
    // The first start under the temporary root finds no key, and the value it writes is read back
    // by a second application after the first has been destroyed at the end of the block.
    EXPECT_FALSE(first->registry().KeyExists(key));
    first->registry().WriteString(key, "JHML", "TB DH DF PJB DK");
  }
  auto second = ApplicationImpl::Start();
  // The path is given here in lower case, so key names are matched without regard to case; a value
  // that was never written reads as nullopt.
  EXPECT_EQ(second->registry().ReadString("software\\microsoft\\mylispsettings\\trabex", "JHML"), "TB DH DF PJB DK");
  EXPECT_EQ(second->registry().ReadString(key, "Other"), std::nullopt);
}

TEST(Application, EachDrawingHasAWindowAfterTheMainWindow) {
  auto desktop = std::make_shared<DesktopImpl>();
  // This foreign window has the same title the new drawing will get and is brought to the top, so
  // the search must not return it; FindWindowAfter looks only after the application's main window.
  const WindowHandle before = desktop->OpenWindow("Drawing2.dxf");  // another program's window
  auto application = ApplicationImpl::Start({}, desktop);
  desktop->BringToTop(before);
  EXPECT_EQ(application->Documents()->Count(), 1);
  application->New();
  auto documents = application->Documents();
  ASSERT_EQ(documents->Count(), 2);
  const std::string name = documents->Item(1)->Name();
  EXPECT_EQ(name, "Drawing2.dxf");
  const WindowHandle found = desktop->FindWindowAfter(application->hwnd(), name);
  EXPECT_NE(found, 0);
  EXPECT_NE(found, before);
  EXPECT_EQ(desktop->FindWindowAfter(application->hwnd(), "Drawing9.dxf"), 0);
  // The titles come in this order: the other program's window, the main window showing the active
  // drawing, and then one window for each drawing.
  EXPECT_EQ(desktop->TopLevelWindowTitles(),
            (std::vector<std::string>{"Drawing2.dxf", std::string(kApplicationTitle) + " - [Drawing2.dxf]",
                                      "Drawing1.dxf", "Drawing2.dxf"}));
  // Closing the active drawing removes its window, so the search for its name fails afterwards.
  application->Close(application->Active());
  EXPECT_EQ(desktop->FindWindowAfter(application->hwnd(), name), 0);

  EXPECT_TRUE(desktop->UpdateWindow(application->hwnd()));
  EXPECT_EQ(desktop->PaintCount(application->hwnd()), 1);
  // UpdateWindow paints the main window once, and for a handle that is not a window it returns
  // false.
  EXPECT_FALSE(desktop->UpdateWindow(0x7));
}

TEST(Application, ADrawingSavedUnderANewNameShowsItInItsWindows) {
  bexel::testing::TempRoot root;
  auto desktop = std::make_shared<DesktopImpl>();
  auto application = ApplicationImpl::Start({}, desktop);
  auto first = application->Active();
  auto second = application->New();
  first->SaveAs(root.path() / "梁GL-1.dxf");
  EXPECT_EQ(first->Name(), "梁GL-1.dxf");
  // SaveAs renames the drawing's own window; the main title still shows Drawing2.dxf because the
  // second drawing is the active one.
  EXPECT_EQ(
      desktop->TopLevelWindowTitles(),
      (std::vector<std::string>{std::string(kApplicationTitle) + " - [Drawing2.dxf]", "梁GL-1.dxf", "Drawing2.dxf"}));
  second->SaveAs(root.path() / "柱.dxf");
  EXPECT_NE(desktop->FindWindowAfter(application->hwnd(), "柱.dxf"), 0);
  EXPECT_EQ(desktop->FindWindowAfter(application->hwnd(), "Drawing2.dxf"), 0);
  EXPECT_EQ(desktop->TopLevelWindowTitles().front(), std::string(kApplicationTitle) + " - [柱.dxf]");
  // A closed drawing has no window left to rename.
  application->Close(second);
  second->SaveAs(root.path() / "柱2.dxf");
  // After the close, the main title shows the remaining drawing, and only that drawing's window is
  // left.
  EXPECT_EQ(desktop->TopLevelWindowTitles(),
            (std::vector<std::string>{std::string(kApplicationTitle) + " - [梁GL-1.dxf]", "梁GL-1.dxf"}));
}

TEST(Application, KeepsTheToolBarOfItsMenuGroup) {
  auto application = ApplicationImpl::Start({"16.2", 10, 20, 1600, 900});
  // The window's left and height come back as they were given at start.
  EXPECT_EQ(application->WindowLeft(), 10);
  EXPECT_EQ(application->Height(), 900);
  auto groups = application->MenuGroups();
  ASSERT_EQ(groups->Count(), 1);
  EXPECT_EQ(groups->Item(0)->Name(), "MERVANE");
  auto toolbar = groups->Item(0)->Toolbars()->Item(0);
  EXPECT_EQ(toolbar->TagString(), "ID_BEXEL");
  EXPECT_TRUE(toolbar->Visible());
  toolbar->SetVisible(false);
  // A fresh lookup of the toolbar sees the visibility set through the earlier handle.
  EXPECT_FALSE(application->MenuGroups()->Item(0)->Toolbars()->Item(0)->Visible());
  // The application has only one menu group, so index 1 throws.
  EXPECT_THROW(groups->Item(1), RuntimeError);
}

}  // namespace
}  // namespace bexel::host::embedded
