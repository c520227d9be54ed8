#include "gui/control_binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "forms/forms.h"
#include "gui/form_view.h"
#include "gui/key_map.h"
#include "gui/picture_widget.h"
#include "gui/qt_convert.h"
#include "gui/user_action.h"

namespace bexel::gui {
namespace {

using forms::ControlKind;
using forms::Property;

// Marks a write into the widget, during which the widget's signals are not user actions.
class Updating {
 public:
  explicit Updating(int& depth) : depth_(depth) { ++depth_; }
  ~Updating() { --depth_; }
  Updating(const Updating&) = delete;
  Updating& operator=(const Updating&) = delete;

 private:
  int& depth_;
};

// A text field edits only through the model: no context menu and no drag and drop, which
// would change the text behind the model's back.
void LockDownEditField(QLineEdit& field) {
  field.setContextMenuPolicy(Qt::NoContextMenu);
  field.setDragEnabled(false);
  field.setAcceptDrops(false);
}

// Check boxes and option buttons answer a click anywhere in their rectangle, as the
// platform's do, not only on the indicator and the caption.
template <class Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QWidget* NewWidget(forms::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::TextBox: {
      auto* field = new QLineEdit(parent);
      LockDownEditField(*field);
      return field;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setInsertPolicy(QComboBox::NoInsert);
      return combo;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      return list;
    }
    case ControlKind::CheckBox:
      return new WholeAreaButton<QCheckBox>(parent);
    case ControlKind::OptionButton: {
      auto* option = new WholeAreaButton<QRadioButton>(parent);
      option->setAutoExclusive(false);  // the model keeps the group of a control array
      return option;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Frame:
      return new QGroupBox(parent);
    case ControlKind::Image:
      return new QLabel(parent);
    case ControlKind::PictureBox:
      return new PictureWidget(static_cast<forms::PictureBox&>(control), parent);
    case ControlKind::HScrollBar:
      return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Timer:
    case ControlKind::MenuItem:
      break;
  }
  return nullptr;
}

bool ShowsTextOnBase(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox ||
         kind == ControlKind::ListBox;
}

}  // namespace

std::unique_ptr<ControlBinder> ControlBinder::Create(forms::Control& control, FormView& view) {
  QWidget* widget = NewWidget(control, view.ContainerWidget(control.Container()));
  return std::unique_ptr<ControlBinder>(new ControlBinder(control, widget, view));
}

ControlBinder::ControlBinder(forms::Control& control, QWidget* widget, FormView& view)
    : control_(control), widget_(widget), view_(view), mouse_(control) {
  if (control_.Kind() == ControlKind::Timer) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] {
      RunUserAction(control_.Parent(), [this] { static_cast<forms::Timer&>(control_).Tick(); });
    });
  }
  if (widget_ != nullptr) {
    widget_->installEventFilter(this);
    ConnectWidget();
  }
  connection_ = control_.Changed.Connect(
      [this](const forms::Control&, Property property) { Apply(property); });
}

ControlBinder::~ControlBinder() { control_.Changed.Disconnect(connection_); }

// ---- model to widget ----

void ControlBinder::Apply(Property property) {
  if (property == Property::Enabled || property == Property::Interval) UpdateTimer();
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  switch (property) {
    case Property::Enabled:
      widget_->setEnabled(control_.Enabled());
      break;
    case Property::Visible:
      widget_->setVisible(control_.Visible());
      break;
    case Property::BackColor:
    case Property::ForeColor:
      ApplyColours();
      break;
    case Property::ToolTipText:
      widget_->setToolTip(ToQString(control_.ToolTipText()));
      break;
    case Property::Geometry:
      widget_->setGeometry(PixelRect(control_));
      break;
    case Property::Container:
      ApplyContainer();
      break;
    case Property::Caption:
      ApplyCaption();
      break;
    case Property::Text:
    case Property::Selection:
    case Property::MaxLength:
    case Property::Locked:
      ApplyEditState();
      break;
    case Property::Value:
      ApplyValue();
      break;
    case Property::Items:
      ApplyItems();
      break;
    case Property::ListIndex:
      ApplyListIndex();
      break;
    case Property::Style:
    case Property::DropDownRows:
      ApplyComboStyle();
      break;
    case Property::Range:
      ApplyRange();
      break;
    default:  // pictures follow their display list and pointer themselves
      break;
  }
}

void ControlBinder::Refresh() {
  UpdateTimer();
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  ApplyContainer();
  widget_->setEnabled(control_.Enabled());
  widget_->setToolTip(ToQString(control_.ToolTipText()));
  ApplyColours();
  ApplyCaption();
  ApplyComboStyle();
  ApplyItems();
  ApplyEditState();
  ApplyValue();
  ApplyRange();
}

void ControlBinder::WriteBack() {
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  ApplyListIndex();
  ApplyEditState();
  ApplyValue();
}

void ControlBinder::TakeFocus() {
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  widget_->setFocus(Qt::OtherFocusReason);
}

void ControlBinder::UpdateTimer() {
  if (timer_ == nullptr) return;
  const auto& timer = static_cast<const forms::Timer&>(control_);
  const bool run = timer.Enabled() && timer.Interval() > 0 && timer.Parent().IsLoaded();
  if (!run) {
    timer_->stop();
  } else if (!timer_->isActive() || timer_->interval() != timer.Interval()) {
    timer_->start(timer.Interval());
  }
}

void ControlBinder::ApplyContainer() {
  QWidget* parent = view_.ContainerWidget(control_.Container());
  if (widget_->parentWidget() != parent) widget_->setParent(parent);
  widget_->setGeometry(PixelRect(control_));
  widget_->setVisible(control_.Visible());
}

// Edit fields and lists show their colours on the base, everything else on the window role;
// a back colour is kept in every state (the dialogs paint disabled inputs themselves), a fore
// colour only while enabled (disabled texts stay grey).
void ControlBinder::ApplyColours() {
  const ControlKind kind = control_.Kind();
  if (kind == ControlKind::PictureBox || kind == ControlKind::HScrollBar) return;
  const QPalette defaults = QApplication::palette(widget_);
  QPalette palette = widget_->palette();
  const bool onBase = ShowsTextOnBase(kind);
  const bool button = kind == ControlKind::CommandButton;
  const QPalette::ColorRole backRole =
      onBase ? QPalette::Base : (button ? QPalette::Button : QPalette::Window);
  const QPalette::ColorRole foreRole =
      onBase ? QPalette::Text : (button ? QPalette::ButtonText : QPalette::WindowText);
  palette.setColor(backRole, ToQColor(control_.BackColor(), defaults));
  const QColor fore = ToQColor(control_.ForeColor(), defaults);
  palette.setColor(QPalette::Active, foreRole, fore);
  palette.setColor(QPalette::Inactive, foreRole, fore);
  widget_->setPalette(palette);
  if (!onBase && !button) widget_->setAutoFillBackground(true);
}

void ControlBinder::ApplyCaption() {
  const auto* captioned = dynamic_cast<const forms::CaptionedControl*>(&control_);
  if (captioned == nullptr) return;
  const std::string& caption = captioned->Caption();
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setText(ToQString(caption));
  } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(PlainCaption(caption));
  } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
    frame->setTitle(ToQString(caption));
  }
}

// Text, selection, length limit and lock of a text field. Only what differs is written, so
// that a selection the user is dragging is not disturbed by its own report coming back.
void ControlBinder::ApplyEditState() {
  const auto* edit = dynamic_cast<const forms::EditControl*>(&control_);
  QLineEdit* field = EditField();
  if (edit == nullptr || field == nullptr) return;
  const QString text = ToQString(edit->Text());
  // The model enforces the limit on typing; the widget's own limit must never cut a text the
  // model keeps (a limit lowered under an existing text leaves that text as it is).
  const int limit = edit->MaxLength() > 0 ? std::max(edit->MaxLength(), static_cast<int>(text.size()))
                                          : 32767;
  if (field->maxLength() != limit) field->setMaxLength(limit);
  if (field->isReadOnly() != edit->Locked()) field->setReadOnly(edit->Locked());
  if (field->text() != text) field->setText(text);
  const int start = Utf16Index(text, edit->SelStart());
  const int end = Utf16Index(text, edit->SelStart() + edit->SelLength());
  const bool selected = field->hasSelectedText();
  const int shownStart = selected ? field->selectionStart() : field->cursorPosition();
  const int shownEnd = selected ? field->selectionEnd() : shownStart;
  if (shownStart == start && shownEnd == end) return;
  if (end > start) {
    field->setSelection(start, end - start);
  } else {
    field->setCursorPosition(start);
  }
}

void ControlBinder::ApplyItems() {
  QStringList items;
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const auto& model = static_cast<const forms::ComboBox&>(control_);
    for (int i = 0; i < model.ListCount(); ++i) items << ToQString(model.List(i));
    combo->clear();
    combo->addItems(items);
  } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const auto& model = static_cast<const forms::ListBox&>(control_);
    for (int i = 0; i < model.ListCount(); ++i) items << ToQString(model.List(i));
    list->clear();
    list->addItems(items);
  } else {
    return;
  }
  ApplyListIndex();
}

void ControlBinder::ApplyListIndex() {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const int index = static_cast<const forms::ComboBox&>(control_).ListIndex();
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    ApplyEditState();  // an editable combo shows the model's text, item or not
  } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const int index = static_cast<const forms::ListBox&>(control_).ListIndex();
    if (list->currentRow() != index) list->setCurrentRow(index);
    if (index < 0) list->clearSelection();
  }
}

void ControlBinder::ApplyValue() {
  switch (control_.Kind()) {
    case ControlKind::CheckBox: {
      const int value = static_cast<const forms::CheckBox&>(control_).Value();
      auto* check = static_cast<QCheckBox*>(widget_.data());
      check->setTristate(value == 2);
      check->setCheckState(value == 0 ? Qt::Unchecked
                                      : (value == 1 ? Qt::Checked : Qt::PartiallyChecked));
      break;
    }
    case ControlKind::OptionButton:
      static_cast<QRadioButton*>(widget_.data())
          ->setChecked(static_cast<const forms::OptionButton&>(control_).Value());
      break;
    case ControlKind::HScrollBar:
      static_cast<QScrollBar*>(widget_.data())
          ->setValue(static_cast<const forms::HScrollBar&>(control_).Value());
      break;
    default:
      break;
  }
}

// Qt's range runs upwards; a bar whose Min exceeds its Max is shown inverted, so that its right
// end is still Max.
void ControlBinder::ApplyRange() {
  auto* bar = qobject_cast<QScrollBar*>(widget_);
  if (bar == nullptr) return;
  const auto& model = static_cast<const forms::HScrollBar&>(control_);
  bar->setRange(std::min(model.Min(), model.Max()), std::max(model.Min(), model.Max()));
  bar->setInvertedAppearance(model.Min() > model.Max());
  bar->setSingleStep(model.SmallChange());
  bar->setPageStep(model.LargeChange());
  bar->setValue(model.Value());
}

void ControlBinder::ApplyComboStyle() {
  auto* combo = qobject_cast<QComboBox*>(widget_);
  if (combo == nullptr) return;
  const auto& model = static_cast<const forms::ComboBox&>(control_);
  const bool editable = model.Style() == forms::ComboStyle::DropDown;
  if (combo->isEditable() != editable) {
    combo->setEditable(editable);
    if (editable) {
      combo->setCompleter(nullptr);
      ConnectEditField();
    }
    ApplyListIndex();
  }
  combo->setMaxVisibleItems(model.DropDownRows() > 0 ? model.DropDownRows() : 10);
}

// ---- widget to model ----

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
    case ControlKind::TextBox:
      ConnectEditField();
      break;
    case ControlKind::ComboBox:
      connect(static_cast<QComboBox*>(widget_.data()), &QComboBox::activated, this,
              [this](int index) {
                if (updating_ > 0) return;
                Act([&] { static_cast<forms::ComboBox&>(control_).UserPick(index); });
              });
      break;
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(widget_.data());
      list->viewport()->installEventFilter(this);
      connect(list, &QListWidget::currentRowChanged, this,
              [this](int row) { ReportListPick(row, false); });
      connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
        ReportListPick(list->row(item), true);
      });
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
      connect(static_cast<QAbstractButton*>(widget_.data()), &QAbstractButton::clicked, this,
              [this] {
                if (updating_ > 0) return;
                Act([this] { control_.UserClick(); });
              });
      break;
    case ControlKind::HScrollBar:
      connect(static_cast<QScrollBar*>(widget_.data()), &QAbstractSlider::actionTriggered, this,
              [this](int action) { ReportScrollAction(action); });
      break;
    default:
      break;
  }
}

void ControlBinder::ConnectEditField() {
  QLineEdit* field = EditField();
  if (field == nullptr || field == connectedField_) return;
  connectedField_ = field;
  if (field != widget_) {
    LockDownEditField(*field);
    field->installEventFilter(this);
  }
  connect(field, &QLineEdit::selectionChanged, this, [this] { ReportSelection(); });
  connect(field, &QLineEdit::cursorPositionChanged, this, [this] { ReportSelection(); });
  connect(field, &QLineEdit::textEdited, this, [this] { ReportEditedText(); });
}

bool ControlBinder::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return IsEditTarget(watched) && HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      return IsEditTarget(watched) &&
             HandleInputMethod(*static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn: {
      // A window coming back (after a message box or another program) is no focus move.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (updating_ == 0 && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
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
    case QEvent::MouseMove:
      return HandleMouse(watched, *event);
    default:
      return false;
  }
}

bool ControlBinder::HandleKey(QKeyEvent& event) {
  const KeyAction action = MapEditKey(event);
  auto& edit = static_cast<forms::EditControl&>(control_);
  switch (action.route) {
    case KeyAction::Route::Widget:
      return false;
    case KeyAction::Route::Swallow:
      return true;
    case KeyAction::Route::Press:
      Act([&] {
        for (const int key : action.characters) edit.UserKeyPress(key);
      });
      return true;
    case KeyAction::Route::Down:
      Act([&] { edit.UserKeyDown(action.keyCode, action.shift); });
      return true;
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

// Keys never edit the field by themselves; a text that changes anyway (an input method that
// writes directly) replaces the model's text as a paste over it would.
void ControlBinder::ReportEditedText() {
  QLineEdit* field = EditField();
  if (updating_ > 0 || field == nullptr) return;
  const std::string text = ToUtf8(field->text());
  Act([&] { static_cast<forms::EditControl&>(control_).UserSetText(text); });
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
      case QAbstractSlider::SliderSingleStepAdd:
        model.UserArrow(towardsMax);
        break;
      case QAbstractSlider::SliderSingleStepSub:
        model.UserArrow(-towardsMax);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        model.UserPage(towardsMax);
        break;
      case QAbstractSlider::SliderPageStepSub:
        model.UserPage(-towardsMax);
        break;
      case QAbstractSlider::SliderToMinimum:
        model.UserScroll(bar->minimum());
        break;
      case QAbstractSlider::SliderToMaximum:
        model.UserScroll(bar->maximum());
        break;
      case QAbstractSlider::SliderMove:
        model.UserScroll(bar->sliderPosition());
        break;
      default:
        break;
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
        Act([&] {
          control_.UserMouseMove(ModelMouse(watched, mouse, ButtonsOf(mouse.buttons())));
        });
        return false;
    }
  }
  if (watched != widget_ ||
      (kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Image)) {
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
    default:
      Act([&] { mouse_.Move(ModelMouse(watched, mouse, ButtonsOf(mouse.buttons()))); });
      break;
  }
  return true;
}

// Twips from the control's top-left corner.
forms::MouseEvent ControlBinder::ModelMouse(QObject* watched, const QMouseEvent& event,
                                            int button) const {
  const QPointF local = event.position();
  QPointF inControl = local;
  if (watched != widget_) {
    inControl = static_cast<QWidget*>(watched)->mapTo(widget_, local);
  }
  return forms::MouseEvent{button, ShiftOf(event.modifiers()),
                           inControl.x() * forms::kTwipsPerPixel,
                           inControl.y() * forms::kTwipsPerPixel};
}

void ControlBinder::Act(const std::function<void()>& action) {
  RunUserAction(control_.Parent(), action);
  WriteBack();
}

}  // namespace bexel::gui
