/*
 * Implements the model's user interface services with Qt widgets: message boxes with Chinese
 * button texts, modal forms, popup menus, the beep and the clipboard. QtUi keeps its own stack of
 * modal FormViews, which ModalEntry pushes and pops around each modal run. TopWindow prefers the
 * top of that stack as the parent of new windows, and ViewOf finds a form's view on it. The
 * constructor requires a running QApplication.
 */
#include "gui/qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>
#include <utility>

#include "forms/form.h"
#include "forms/menu_item.h"
#include "gui/form_view.h"
#include "gui/gui_application.h"
#include "gui/qt_convert.h"

namespace bexel::gui {
namespace {

using forms::MessageButtons;
using forms::MessageResult;

// One row per answer a message box can offer: its caption, with any "&" mnemonic, and the role Qt
// gives the button.
struct ButtonText {
  MessageResult result;
  const char* text;
  QMessageBox::ButtonRole role;
};

// clang-format off
constexpr ButtonText kButtonTexts[] = {
    {MessageResult::Ok, "确定", QMessageBox::AcceptRole},
    {MessageResult::Cancel, "取消", QMessageBox::RejectRole},
    {MessageResult::Abort, "中止(&A)", QMessageBox::RejectRole},
    {MessageResult::Retry, "重试(&R)", QMessageBox::AcceptRole},
    {MessageResult::Ignore, "忽略(&I)", QMessageBox::AcceptRole},
    {MessageResult::Yes, "是(&Y)", QMessageBox::YesRole},
    {MessageResult::No, "否(&N)", QMessageBox::NoRole},
};
// clang-format on

const ButtonText& TextOf(MessageResult result) {
  for (const ButtonText& text : kButtonTexts) {
    if (text.result == result) return text;
  }
  // Every offered MessageResult needs a row in kButtonTexts; a missing row throws instead of
  // showing an unlabelled button.
  throw std::logic_error("no button text for a message result");
}

QMessageBox::Icon IconOf(forms::MessageIcon icon) {
  switch (icon) {
    case forms::MessageIcon::Critical: return QMessageBox::Critical;
    case forms::MessageIcon::Question: return QMessageBox::Question;
    case forms::MessageIcon::Exclamation: return QMessageBox::Warning;
    case forms::MessageIcon::Information: return QMessageBox::Information;
    case forms::MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// What a box closed without a button answers: Cancel where offered, else the single button
// or the last one (No of a yes/no box).
MessageResult Dismissed(const std::vector<MessageResult>& offered) {
  for (const MessageResult result : offered) {
    if (result == MessageResult::Cancel) return result;
  }
  // offered must not be empty; e.g. Yes, No answers No, and OK, Cancel answers Cancel.
  return offered.back();
}

// Keeps a view on the modal stack however its run ends.
class ModalEntry {
 public:
  // Pushes on construction and pops on destruction, so the stack stays balanced even if RunModal
  // throws.
  ModalEntry(std::vector<FormView*>& stack, FormView& view) : stack_(stack) { stack_.push_back(&view); }
  ~ModalEntry() { stack_.pop_back(); }
  ModalEntry(const ModalEntry&) = delete;
  ModalEntry& operator=(const ModalEntry&) = delete;

 private:
  std::vector<FormView*>& stack_;
};

// The visible items of a menu, with their sub-menus; "-" is a separator.
void FillMenu(QMenu& menu, const forms::MenuItem& items, forms::MenuItem*& chosen) {
  for (forms::MenuItem* item : items.Items()) {
    if (!item->Visible()) continue;
    // A caption of exactly "-" becomes a separator, and an item with children becomes a sub-menu,
    // which cannot be opened while disabled.
    if (item->Caption() == "-") {
      menu.addSeparator();
    } else if (!item->Items().empty()) {
      QMenu* sub = menu.addMenu(ToQString(item->Caption()));
      sub->setEnabled(item->Enabled());
      FillMenu(*sub, *item, chosen);
    } else {
      QAction* action = menu.addAction(ToQString(item->Caption()));
      action->setEnabled(item->Enabled());
      // The action only records the choice; the click runs after exec returns, so model code never
      // runs while the menu is open.
      QObject::connect(action, &QAction::triggered, &menu, [&chosen, item] { chosen = item; });
    }
  }
}

}  // namespace

QtUi::QtUi() {
  // A QGuiApplication alone is not enough: widgets need a QApplication, and qobject_cast gives
  // null for the plain kind.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw std::logic_error("QtUi needs a running QApplication");
  }
  UseDialogLook();
}

QWidget* QtUi::TopWindow() const {
  // The newest view this object runs modally comes first, then any modal widget Qt knows of, then
  // the active window, which may be null.
  if (!modal_.empty()) return modal_.back();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

FormView* QtUi::ViewOf(const forms::Form& form) const {
  for (FormView* view : modal_) {
    // Finds only forms this object shows modally; any other form gives null.
    if (&view->form() == &form) return view;
  }
  return nullptr;
}

MessageResult QtUi::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                               MessageButtons buttons) {
  QMessageBox box(TopWindow());
  box.setWindowTitle(ToQString(title));
  box.setText(ToQString(text));
  // Plain text, so markup characters in a model message are shown literally.
  box.setTextFormat(Qt::PlainText);
  box.setIcon(IconOf(icon));
  const std::vector<MessageResult> offered = forms::OfferedAnswers(buttons);
  std::vector<std::pair<QAbstractButton*, MessageResult>> answers;
  for (const MessageResult result : offered) {
    const ButtonText& label = TextOf(result);
    answers.emplace_back(box.addButton(QString::fromUtf8(label.text), label.role), result);
  }
  // The first offered answer is the default button; addButton with a role returns a QPushButton,
  // which is what the cast relies on.
  box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
  const MessageResult dismissed = Dismissed(offered);
  for (const auto& [button, result] : answers) {
    // Escape and the window's close button then give the dismissed answer.
    if (result == dismissed) box.setEscapeButton(button);
  }
  box.exec();
  for (const auto& [button, result] : answers) {
    if (box.clickedButton() == button) return result;
  }
  // Fallback for a box closed without any listed button being reported as clicked.
  return dismissed;
}

void QtUi::ShowModal(forms::Form& form) {
  // Parented to the current top window, so the new form opens over it.
  FormView view(form, TopWindow());
  form.Show();
  if (!form.Visible()) return;  // the form unloaded or hid itself while loading
  {
    ModalEntry entry(modal_, view);
    // The inner scope pops the stack before the next step looks at what is left on it.
    view.RunModal();
  }
  // Hands activation back to the modal form beneath, if this object is still running one.
  if (!modal_.empty()) modal_.back()->form().Reactivate();
}

void QtUi::Beep() { QApplication::beep(); }

void QtUi::PopupMenu(forms::Form& form, forms::MenuItem& menu) {
  forms::MenuItem* chosen = nullptr;
  // Prefers the form's own modal view as parent; a form that is not on the stack falls back to the
  // top window.
  QWidget* parent = ViewOf(form);
  QMenu popup(parent != nullptr ? parent : TopWindow());
  FillMenu(popup, menu, chosen);
  // A menu whose items are all hidden is not shown at all.
  if (popup.isEmpty()) return;
  popup.exec(QCursor::pos());
  // chosen stays null when the menu is dismissed without a choice.
  if (chosen != nullptr) chosen->UserClick();
}

std::string QtUi::ClipboardText() const { return ToUtf8(QGuiApplication::clipboard()->text()); }

void QtUi::SetClipboardText(std::string text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

}  // namespace bexel::gui
