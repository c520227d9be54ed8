#include "gui/gui_application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <stdexcept>

namespace bexel::gui {
namespace {

// The indent of a frame's title from the frame's left edge, and the gap either side of it.
constexpr int kFrameTitleIndent = 6;
constexpr int kFrameTitleGap = 2;

class DialogStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control == CC_GroupBox && frame != nullptr) {
      DrawFrame(*frame, *painter);
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

 private:
  // An etched frame whose line runs through the middle of its title, which interrupts it (a
  // frame without a title has its line at the top), so that controls placed a title's height
  // below the frame's top lie inside it.
  void DrawFrame(const QStyleOptionGroupBox& frame, QPainter& painter) const {
    const QFontMetrics& metrics = frame.fontMetrics;
    const bool titled = !frame.text.isEmpty();
    const QRect title(kFrameTitleIndent, 0, metrics.horizontalAdvance(frame.text) + 2 * kFrameTitleGap,
                      metrics.height());
    const QRect line = frame.rect.adjusted(0, titled ? title.height() / 2 : 0, -2, -2);
    painter.save();
    if (titled) painter.setClipRegion(QRegion(frame.rect) - title);
    painter.setPen(frame.palette.color(QPalette::Mid));
    painter.drawRect(line);
    painter.setPen(frame.palette.color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    painter.restore();
    if (titled) {
      drawItemText(&painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, frame.palette,
                   frame.state.testFlag(State_Enabled), frame.text, QPalette::WindowText);
    }
  }
};

}  // namespace

QGuiApplication& EnsureGuiApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 3;
    static char name[] = "bexel";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    new QGuiApplication(argc, argv);  // kept until the process ends
  }
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) throw std::logic_error("painting needs a QGuiApplication, not a QCoreApplication");
  return *app;
}

void UseCjkFont() { QGuiApplication::setFont(QFont(QString::fromUtf8(kCjkFontFamily), kCjkFontPoints)); }

void UseDialogLook() {
  UseCjkFont();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (dynamic_cast<DialogStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new DialogStyle);  // the application takes it
  }
}

}  // namespace bexel::gui
