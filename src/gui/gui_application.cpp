#include "gui/gui_application.h"

#include <QCoreApplication>
#include <QFont>
#include <stdexcept>

namespace bexel::gui {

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

}  // namespace bexel::gui
