// Shows a dialog in its view and saves a screenshot, for looking at it:
//   gui_snapshot test out.png     the small test dialog with some content
//   gui_snapshot member out.png   the member dialog over an embedded drawing
//   gui_snapshot message out.png  a question box of the Qt Ui
// Run it under a virtual X server to see real window decorations and fonts.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "common/paths.h"
#include "forms/scripted_ui.h"
#include "gui/form_view.h"
#include "gui/png_output.h"
#include "gui/qt_ui.h"
#include "gui_testing.h"
#include "host/embedded/application.h"
#include "member/form1.h"
#include "support/host_session.h"

namespace {

using namespace bexel;

void FillTestDialog(forms::testing::TestForm& form) {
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
  forms::PictureBox& pic = form.pic;
  pic.SetBackColor(forms::Color::Rgb(0, 0, 0));
  pic.SetForeColor(forms::Color::Rgb(0, 255, 0));
  pic.Scale({0, 210}, {210, 0});
  pic.Line({10, 100}, {200, 100});
  pic.Line({10, 150}, {200, 150}, forms::Color::Rgb(255, 255, 255));
  pic.FilledBox({5, 60}, {205, 20}, forms::Color::Rgb(49, 106, 197));
  pic.SetForeColor(forms::Color::Rgb(255, 255, 255));
  pic.SetCurrentX(10);
  pic.SetCurrentY(55);
  pic.Print("请填写腹板厚度,\n范围 4-30");
}

QString Plain(QString caption) {
  caption.replace("&&", "\x01");
  caption.remove('&');
  caption.replace("\x01", "&");
  return caption;
}

// The room a widget's caption needs beyond its width, in pixels (0: it fits).
int MissingWidth(const QWidget& widget) {
  const QFontMetrics metrics(widget.font());
  const QStyle& style = *widget.style();
  if (auto* check = qobject_cast<const QCheckBox*>(&widget)) {
    const int indicator = style.pixelMetric(QStyle::PM_IndicatorWidth);
    if (check->text().isEmpty()) return indicator - widget.width();  // the box alone
    return indicator + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
           metrics.horizontalAdvance(Plain(check->text())) - widget.width();
  }
  if (auto* option = qobject_cast<const QRadioButton*>(&widget)) {
    return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
           style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + metrics.horizontalAdvance(Plain(option->text())) -
           widget.width();
  }
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
    return metrics.horizontalAdvance(Plain(button->text())) + 6 - widget.width();
  }
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    return metrics.horizontalAdvance(label->text()) - widget.width();
  }
  if (auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
    return metrics.horizontalAdvance(frame->title()) + 8 - widget.width();
  }
  return 0;
}

// Lists captions that do not fit and visible widgets that overlap a sibling.
void ReportLayout(const QWidget& parent) {
  const auto children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* child : children) {
    if (child->objectName().isEmpty() || !child->isVisibleTo(&parent)) continue;
    if (const int missing = MissingWidth(*child); missing > 0) {
      std::printf("clipped: %s needs %d more pixels\n", qPrintable(child->objectName()), missing);
    }
    for (const QWidget* other : children) {
      if (other <= child || other->objectName().isEmpty() || !other->isVisibleTo(&parent)) continue;
      if (child->geometry().intersects(other->geometry())) {
        std::printf("overlap: %s and %s\n", qPrintable(child->objectName()), qPrintable(other->objectName()));
      }
    }
    ReportLayout(*child);
  }
}

// Shows the form's view, saves it once it is on screen, reports its layout, and ends.
int Snap(forms::Form& form, const char* path) {
  form.Show();
  gui::FormView view(form);
  view.show();
  QTimer::singleShot(500, [&] {
    gui::GrabToPng(view, path);
    ReportLayout(view);
    QApplication::quit();
  });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc == 3 ? argv[1] : "";
  if (which != "test" && which != "member" && which != "message") {
    std::fprintf(stderr, "usage: gui_snapshot test|member|message out.png\n");
    return 2;
  }
  gui::testing::TestApplication();
  if (which == "test") {
    forms::ScriptedUi ui;
    forms::testing::TestForm form(ui);
    FillTestDialog(form);
    return Snap(form, argv[2]);
  }
  if (which == "message") {
    gui::QtUi ui;
    QTimer::singleShot(300, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      gui::GrabToPng(*box, argv[2]);
      box->close();
    });
    ui.Question("是否删除选中的规格“H400~300x200x6x10/12”？", "Trabex");
    return 0;
  }
  // The install folder and data file in a temporary root; the preview's texts at their full
  // width, as jkdf4u sets them before it shows the dialog (without a layer the first redraw
  // reports the host's refusal in a message box).
  const testing::HostSession session(1);
  gui::QtUi ui;
  auto form = std::make_unique<member::Form1>(ui);
  // Shown modally as the plug-in shows it: clear the web thickness, type a letter (dropped
  // with a beep) and "0" (out of range: the banner), take the picture, then cancel.
  QTimer::singleShot(300, [&] {
    gui::FormView* view = ui.ViewOf(*form);
    if (view == nullptr) return;
    auto& web = form->Get<forms::TextBox>("txtFuBanHou");
    QLineEdit* field = view->WidgetAs<QLineEdit>(web);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "x0");
    std::printf("web thickness typed: \"%s\"\n", web.Text().c_str());
    QTimer::singleShot(300, [&, view] {
      gui::GrabToPng(*view, argv[2]);
      ReportLayout(*view);
      QTest::mouseClick(view->WidgetAs<QPushButton>(form->Get<forms::CommandButton>("cmdCancel")), Qt::LeftButton);
    });
  });
  form->ShowModal();
  std::printf("closed: %s\n", form->Visible() ? "no" : "yes");
  form.reset();
  return 0;
}
