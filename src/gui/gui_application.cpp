#include "gui/gui_application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QProxyStyle>
#include <stdexcept>

namespace bexel::gui {
namespace {

class DialogStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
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

void UseCjkFont() {
  QGuiApplication::setFont(QFont(QString::fromUtf8(kCjkFontFamily), kCjkFontPoints));
}

void UseDialogLook() {
  UseCjkFont();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (dynamic_cast<DialogStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new DialogStyle);  // the application takes it
  }
}

}  // namespace bexel::gui
