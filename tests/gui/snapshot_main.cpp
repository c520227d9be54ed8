// Shows the test dialog with some content in its view and saves a screenshot:
//   gui_snapshot out.png
// Run it under a virtual X server to look at real window decorations and fonts.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "gui/form_view.h"
#include "gui/png_output.h"
#include "gui_testing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_snapshot out.png\n");
    return 2;
  }
  using namespace bexel;
  gui::testing::TestApplication();
  forms::ScriptedUi ui;
  forms::testing::TestForm form(ui);
  gui::testing::LayOut(form);
  for (const char* item : {"10", "20", "30"}) form.cbo.AddItem(item);
  for (const char* item : {"H400~300x200x6x10/12", "H500x200x6x10"}) form.lst.AddItem(item);
  form.txt.SetText("H400~300x200x6x10/12");
  form.txtInFrame.SetText("端板");
  form.cbo.SetListIndex(1);
  form.chk.SetValue(1);
  form.opt1.SetValue(true);
  form.hsr.SetMin(20);
  form.hsr.SetMax(80);
  form.hsr.SetValue(40);
  form.pic.SetBackColor(forms::Color::Rgb(0, 0, 0));
  form.pic.SetForeColor(forms::Color::Rgb(0, 255, 0));
  form.pic.Scale({0, 210}, {210, 0});
  form.pic.Line({10, 100}, {200, 100});
  form.pic.Line({10, 150}, {200, 150}, forms::Color::Rgb(255, 255, 255));
  form.pic.FilledBox({5, 60}, {205, 20}, forms::Color::Rgb(49, 106, 197));
  form.pic.SetForeColor(forms::Color::Rgb(255, 255, 255));
  form.pic.SetCurrentX(10);
  form.pic.SetCurrentY(55);
  form.pic.Print("请填写腹板厚度,\n范围 4-30");
  form.Show();
  gui::FormView view(form);
  view.show();
  QTimer::singleShot(500, [&] {
    gui::GrabToPng(view, argv[1]);
    QApplication::quit();
  });
  return QApplication::exec();
}
