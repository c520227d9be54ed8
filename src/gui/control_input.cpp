// The user's side of the binder: keys, selections, focus, clicks, picks, scroll bar actions
// and the mouse go to the control's User... methods; afterwards the model's state is written
// back into the widget.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include "forms/forms.h"
#include "gui/control_binder.h"
#include "gui/key_map.h"
#include "gui/qt_convert.h"
#include "gui/user_action.h"

namespace bexel::gui {
namespace {

using forms::ControlKind;

// A text field edits only through the model: no context menu and no drag and drop, which
// would change the text behind the model's back.
void LockDownEditField(QLineEdit& field) {
  field.setContextMenuPolicy(Qt::NoContextMenu);
  field.setDragEnabled(false);
  field.setAcceptDrops(false);
}

}  // namespace

QLineEdit* ControlBinder::EditField() const {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widget_);
}

bool ControlBinder::IsEditTarget(QObject* watched) const {
  QLineEdit* field = EditField();
  return field != nullptr && (watched == field || watched == widget_);
}

void ControlBinder::ConnectWidget() {
  switch (control_.Kind()) {
    case ControlKind::TextBox: ConnectEditField(); break;
    case ControlKind::ComboBox:
      connect(static_cast<QComboBox*>(widget_.data()), &QComboBox::activated, this, [this](int index) {
        if (updating_ > 0) return;
        Act([&] { static_cast<forms::ComboBox&>(control_).UserPick(index); });
      });
      break;
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(widget_.data());
      list->viewport()->installEventFilter(this);
      connect(list, &QListWidget::currentRowChanged, this, [this](int row) { ReportListPick(row, false); });
      connect(list, &QListWidget::itemClicked, this,
              [this, list](QListWidgetItem* item) { ReportListPick(list->row(item), true); });
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
      connect(static_cast<QAbstractButton*>(widget_.data()), &QAbstractButton::clicked, this, [this] {
        if (updating_ > 0) return;
        Act([this] { control_.UserClick(); });
      });
      break;
    case ControlKind::HScrollBar:
      connect(static_cast<QScrollBar*>(widget_.data()), &QAbstractSlider::actionTriggered, this,
              [this](int action) { ReportScrollAction(action); });
      break;
    default: break;
  }
}

void ControlBinder::ConnectEditField() {
  QLineEdit* field = EditField();
  if (field == nullptr || field == connectedField_) return;
  connectedField_ = field;
  LockDownEditField(*field);
  if (field != widget_) field->installEventFilter(this);
  connect(field, &QLineEdit::selectionChanged, this, [this] { ReportSelection(); });
  connect(field, &QLineEdit::cursorPositionChanged, this, [this] { ReportSelection(); });
  connect(field, &QLineEdit::textEdited, this, [this] { ReportEditedText(); });
}

bool ControlBinder::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: return IsEditTarget(watched) && HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      return IsEditTarget(watched) && HandleInputMethod(*static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn: {
      // A window coming back (after a message box or another program) is no focus move.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (updating_ == 0 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        Act([this] { control_.UserFocus(); });
      }
      if (!IsEditTarget(watched)) return false;
      // Qt selects the whole text of a field tabbed into; the model's selection stays.
      {
        Updating updating(updating_);
        watched->event(event);
      }
      WriteBack();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return HandleMouse(watched, *event);
    default: return false;
  }
}

bool ControlBinder::HandleKey(QKeyEvent& event) {
  const KeyAction action = MapEditKey(event);
  auto& edit = static_cast<forms::EditControl&>(control_);
  switch (action.route) {
    case KeyAction::Route::Widget: return false;
    case KeyAction::Route::Swallow: return true;
    case KeyAction::Route::Press:
      Act([&] {
        for (const int key : action.characters) edit.UserKeyPress(key);
      });
      return true;
    case KeyAction::Route::Down: Act([&] { edit.UserKeyDown(action.keyCode, action.shift); }); return true;
  }
  return true;
}

// Composed text (an input method's commit) is typed character by character; the composition
// itself stays with the widget, which shows it without changing its text.
bool ControlBinder::HandleInputMethod(QInputMethodEvent& event) {
  if (updating_ > 0 || (event.commitString().isEmpty() && event.replacementLength() == 0)) {
    return false;
  }
  const QString commit = event.commitString();
  auto& edit = static_cast<forms::EditControl&>(control_);
  Act([&] {
    for (const char32_t c : commit.toUcs4()) edit.UserKeyPress(static_cast<int>(c));
  });
  QInputMethodEvent clear;  // ends the composition shown in the widget
  Updating updating(updating_);
  QCoreApplication::sendEvent(EditField(), &clear);
  return true;
}

// Selections made with the mouse or Shift keys. Qt drops the selection of a field that loses
// the focus; the model keeps it, so only a focused field reports.
void ControlBinder::ReportSelection() {
  QLineEdit* field = EditField();
  if (updating_ > 0 || field == nullptr || !(field->hasFocus() || widget_->hasFocus())) return;
  auto& edit = static_cast<forms::EditControl&>(control_);
  const QString text = field->text();
  if (ToUtf8(text) != edit.Text()) return;
  const bool selected = field->hasSelectedText();
  const int start16 = selected ? field->selectionStart() : field->cursorPosition();
  const int end16 = selected ? field->selectionEnd() : start16;
  const int start = CodePointIndex(text, start16);
  const int length = CodePointIndex(text, end16) - start;
  if (start == edit.SelStart() && length == edit.SelLength()) return;
  Act([&] { edit.UserSelect(start, length); });
}

// Text comes in only through the model's keys; a field that changed anyway (by a way of
// editing not foreseen here) is put back to the model's text, never taken unfiltered.
void ControlBinder::ReportEditedText() {
  if (updating_ == 0) WriteBack();
}

// Qt applies the slider position as the new value after this signal; it is set to the value
// the model took.
void ControlBinder::ReportScrollAction(int action) {
  if (updating_ > 0) return;
  auto* bar = static_cast<QScrollBar*>(widget_.data());
  auto& model = static_cast<forms::HScrollBar&>(control_);
  const int towardsMax = model.Max() >= model.Min() ? 1 : -1;
  Act([&] {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: model.UserArrow(towardsMax); break;
      case QAbstractSlider::SliderSingleStepSub: model.UserArrow(-towardsMax); break;
      case QAbstractSlider::SliderPageStepAdd: model.UserPage(towardsMax); break;
      case QAbstractSlider::SliderPageStepSub: model.UserPage(-towardsMax); break;
      case QAbstractSlider::SliderToMinimum: model.UserScroll(bar->minimum()); break;
      case QAbstractSlider::SliderToMaximum: model.UserScroll(bar->maximum()); break;
      case QAbstractSlider::SliderMove: model.UserScroll(bar->sliderPosition()); break;
      default: break;
    }
  });
  Updating updating(updating_);
  bar->setSliderPosition(model.Value());
}

// A pick is a change of the current row (mouse or keys), or a click on the row that was
// already current when the button went down.
void ControlBinder::ReportListPick(int row, bool clicked) {
  if (updating_ > 0 || row < 0) return;
  if (clicked && row != pressedRow_) return;  // the press already picked it
  Act([&] { static_cast<forms::ListBox&>(control_).UserPick(row); });
}

bool ControlBinder::HandleMouse(QObject* watched, QEvent& event) {
  const ControlKind kind = control_.Kind();
  const auto& mouse = static_cast<QMouseEvent&>(event);
  // The X11 middle-button paste would put text into a field behind the model's back.
  if (IsEditTarget(watched)) return mouse.button() == Qt::MiddleButton;
  if (kind == ControlKind::ListBox) {
    auto* list = static_cast<QListWidget*>(widget_.data());
    if (watched != list->viewport()) return false;
    const int button = ButtonOf(mouse.button());
    switch (event.type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressedRow_ = list->currentRow();
        Act([&] { control_.UserMouseDown(ModelMouse(watched, mouse, button)); });
        return button == forms::kRightButton;  // the right button does not select
      case QEvent::MouseButtonRelease:
        Act([&] { control_.UserMouseUp(ModelMouse(watched, mouse, button)); });
        return button == forms::kRightButton;
      default:
        Act([&] { control_.UserMouseMove(ModelMouse(watched, mouse, ButtonsOf(mouse.buttons()))); });
        return false;
    }
  }
  if (watched != widget_ || (kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Image)) {
    return false;
  }
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      Act([&] { mouse_.Press(ModelMouse(watched, mouse, ButtonOf(mouse.button()))); });
      break;
    case QEvent::MouseButtonDblClick:
      Act([&] { mouse_.DoubleClick(ModelMouse(watched, mouse, ButtonOf(mouse.button()))); });
      break;
    case QEvent::MouseButtonRelease: {
      const bool over = widget_->rect().contains(mouse.position().toPoint());
      Act([&] { mouse_.Release(ModelMouse(watched, mouse, ButtonOf(mouse.button())), over); });
      break;
    }
    default: Act([&] { mouse_.Move(ModelMouse(watched, mouse, ButtonsOf(mouse.buttons()))); }); break;
  }
  return true;
}

// Twips from the control's top-left corner.
forms::MouseEvent ControlBinder::ModelMouse(QObject* watched, const QMouseEvent& event, int button) const {
  const QPointF local = event.position();
  QPointF inControl = local;
  if (watched != widget_) {
    inControl = static_cast<QWidget*>(watched)->mapTo(widget_, local);
  }
  return forms::MouseEvent{button, ShiftOf(event.modifiers()), inControl.x() * forms::kTwipsPerPixel,
                           inControl.y() * forms::kTwipsPerPixel};
}

void ControlBinder::Act(const std::function<void()>& action) {
  RunUserAction(control_.Parent(), action);
  WriteBack();
}

}  // namespace bexel::gui
