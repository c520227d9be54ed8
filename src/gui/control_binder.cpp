/*
 * Creates the Qt widget for a forms control and writes the model's state into it. Create picks a
 * widget by control kind and parents it to the widget of the control's container. The constructor
 * starts a QTimer for Timer controls and subscribes to the control's Changed signal, which Apply
 * routes through the shared update table to the setters that concern the kind. Apply, Refresh,
 * WriteBack and TakeFocus each hold an Updating scope on the view's write counter while they
 * write, so signals the write causes are not taken as user actions; the destructor disconnects
 * from Changed.
 */
#include "gui/control_binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "forms/forms.h"
#include "gui/form_view.h"
#include "gui/named_pictures.h"
#include "gui/picture_widget.h"
#include "gui/qt_convert.h"
#include "gui/user_action.h"

// The binder's creation and its model-to-widget half (control_input.cpp holds the user's).

namespace bexel::gui {
namespace {

using forms::ControlKind;
using forms::Property;

// Check boxes and option buttons answer a click anywhere in their rectangle, as the
// platform's do, not only on the indicator and the caption.
template <class Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Timers and menu items get null; Create still makes a binder for them.
QWidget* NewWidget(forms::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::TextBox: return new QLineEdit(parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      // NoInsert keeps Enter in an editable combo from adding the typed text as an item; items
      // come only from the model through ApplyItems.
      combo->setInsertPolicy(QComboBox::NoInsert);
      return combo;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      return list;
    }
    case ControlKind::CheckBox: return new WholeAreaButton<QCheckBox>(parent);
    case ControlKind::OptionButton: {
      auto* option = new WholeAreaButton<QRadioButton>(parent);
      option->setAutoExclusive(false);  // the model keeps the group of a control array
      return option;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      // With autoDefault off the button does not become a dialog's default for Enter when it gets
      // the focus.
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      // Plain text, so a caption that contains markup is shown literally.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::Image: return new QLabel(parent);
    // The picture widget keeps the model control and paints it itself.
    case ControlKind::PictureBox: return new PictureWidget(static_cast<forms::PictureBox&>(control), parent);
    case ControlKind::HScrollBar: return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Timer:
    case ControlKind::MenuItem: break;
  }
  return nullptr;
}

// Kinds whose colours go on the palette's Base and Text roles in ApplyColours.
bool ShowsTextOnBase(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

}  // namespace

std::unique_ptr<ControlBinder> ControlBinder::Create(forms::Control& control, FormView& view) {
  QWidget* widget = NewWidget(control, view.ContainerWidget(control.Container()));
  // The object name is the control's Id, so the widget can be found by that name.
  if (widget != nullptr) widget->setObjectName(QString::fromStdString(control.Id()));
  // Built with new rather than make_unique because the constructor is private.
  return std::unique_ptr<ControlBinder>(new ControlBinder(control, widget, view));
}

ControlBinder::ControlBinder(forms::Control& control, QWidget* widget, FormView& view)
    : control_(control), widget_(widget), view_(view), mouse_(control), updating_(view.WriteDepth()) {
  if (control_.Kind() == ControlKind::Timer) {
    timer_ = new QTimer(this);
    // A tick goes through RunUserAction on the parent form like the other user actions, but with
    // no write-back, since a timer has no widget.
    connect(timer_, &QTimer::timeout, this,
            [this] { RunUserAction(control_.Parent(), [this] { static_cast<forms::Timer&>(control_).Tick(); }); });
  }
  if (widget_ != nullptr) {
    // The filter hands key, focus and mouse events to the handlers in control_input.cpp.
    widget_->installEventFilter(this);
    ConnectWidget();
  }
  // The connection id is kept so the destructor can disconnect, since the lambda captures this.
  connection_ = control_.Changed.Connect([this](const forms::Control&, Property property) { Apply(property); });
}

ControlBinder::~ControlBinder() { control_.Changed.Disconnect(connection_); }

// The binder's part of the front ends' table of updates (forms/control_updates.h).
const forms::ControlSetters<ControlBinder>& ControlBinder::Setters() {
  using forms::ControlUpdate;
  // One entry per update; ApplyChange, ApplyAll and ApplyWriteBack choose from it the setters that
  // a property and a kind call.
  static constexpr forms::ControlSetters<ControlBinder> kSetters{
      {ControlUpdate::Enabled, &ControlBinder::ApplyEnabled},
      {ControlUpdate::Visible, &ControlBinder::ApplyVisible},
      {ControlUpdate::Colours, &ControlBinder::ApplyColours},
      {ControlUpdate::ToolTip, &ControlBinder::ApplyToolTip},
      {ControlUpdate::Geometry, &ControlBinder::ApplyGeometry},
      {ControlUpdate::Image, &ControlBinder::ApplyImage},
      {ControlUpdate::Container, &ControlBinder::ApplyContainer},
      {ControlUpdate::Caption, &ControlBinder::ApplyCaption},
      {ControlUpdate::EditState, &ControlBinder::ApplyEditState},
      {ControlUpdate::Value, &ControlBinder::ApplyValue},
      {ControlUpdate::Items, &ControlBinder::ApplyItems},
      {ControlUpdate::ListIndex, &ControlBinder::ApplyListIndex},
      {ControlUpdate::ComboStyle, &ControlBinder::ApplyComboStyle},
      {ControlUpdate::Range, &ControlBinder::ApplyRange},
  };
  return kSetters;
}

void ControlBinder::Apply(Property property) {
  // The QTimer exists without a widget, so clock-moving properties are handled before the null
  // check.
  if (forms::MovesClock(property)) UpdateTimer();
  if (widget_ == nullptr) return;
  // Held for the rest of the call, so signals the setters make the widget emit are ignored by the
  // input handlers.
  Updating updating(updating_);
  forms::ApplyChange(property, control_.Kind(), Setters(), *this);
}

void ControlBinder::Refresh() {
  UpdateTimer();
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  forms::ApplyAll(control_.Kind(), Setters(), *this);
}

void ControlBinder::WriteBack() {
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  // Act calls this after every user action, so input the model rejected is undone in the widget.
  forms::ApplyWriteBack(control_.Kind(), Setters(), *this);
}

void ControlBinder::TakeFocus() {
  if (widget_ == nullptr) return;
  Updating updating(updating_);
  // With the write counter raised the FocusIn filter does not report this move back as a
  // UserFocus.
  widget_->setFocus(Qt::OtherFocusReason);
}

void ControlBinder::UpdateTimer() {
  if (timer_ == nullptr) return;
  const auto& timer = static_cast<const forms::Timer&>(control_);
  // The clock stops for a disabled timer, an interval of zero or less, or a form not loaded.
  const bool run = timer.Enabled() && timer.Interval() > 0 && timer.Parent().IsLoaded();
  if (!run) {
    timer_->stop();
  } else if (!timer_->isActive() || timer_->interval() != timer.Interval()) {
    timer_->start(timer.Interval());
  }
}

void ControlBinder::ApplyEnabled() { widget_->setEnabled(control_.Enabled()); }

void ControlBinder::ApplyVisible() { widget_->setVisible(control_.Visible()); }

void ControlBinder::ApplyToolTip() { widget_->setToolTip(ToQString(control_.ToolTipText())); }

void ControlBinder::ApplyGeometry() { widget_->setGeometry(PixelRect(control_)); }

void ControlBinder::ApplyContainer() {
  QWidget* parent = view_.ContainerWidget(control_.Container());
  // Qt hides a widget whose parent changes, so visibility is written again, and geometry is
  // recomputed for the new parent.
  if (widget_->parentWidget() != parent) widget_->setParent(parent);
  widget_->setGeometry(PixelRect(control_));
  widget_->setVisible(control_.Visible());
}

// Edit fields and lists show their colours on the base, everything else on the window role;
// a back colour is kept in every state (the dialogs paint disabled inputs themselves), a fore
// colour only while enabled (disabled texts stay grey).
void ControlBinder::ApplyColours() {
  const ControlKind kind = control_.Kind();
  // Taken from the application rather than the widget, so colours set earlier do not become the
  // fallback ToQColor gets.
  const QPalette defaults = QApplication::palette(widget_);
  QPalette palette = widget_->palette();
  const bool onBase = ShowsTextOnBase(kind);
  const bool button = kind == ControlKind::CommandButton;
  // Command buttons use Button and ButtonText; labels, frames and the rest use Window and
  // WindowText.
  const QPalette::ColorRole backRole = onBase ? QPalette::Base : (button ? QPalette::Button : QPalette::Window);
  const QPalette::ColorRole foreRole = onBase ? QPalette::Text : (button ? QPalette::ButtonText : QPalette::WindowText);
  palette.setColor(backRole, ToQColor(control_.BackColor(), defaults));
  const QColor fore = ToQColor(control_.ForeColor(), defaults);
  // The Disabled group is left at its default: a disabled check box with a red fore colour still
  // shows grey text.
  palette.setColor(QPalette::Active, foreRole, fore);
  palette.setColor(QPalette::Inactive, foreRole, fore);
  widget_->setPalette(palette);
  // Without autofill a label or frame would not fill its Window colour.
  if (!onBase && !button) widget_->setAutoFillBackground(true);
}

void ControlBinder::ApplyCaption() {
  const std::string& caption = static_cast<const forms::CaptionedControl&>(control_).Caption();
  // The widget type decides where the caption goes; a widget of any other type is left as it is.
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setText(ToQString(caption));
  } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(PlainCaption(caption));
  } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
    frame->setTitle(ToQString(caption));
  }
}

// An image control shows its named picture stretched over the control (picture boxes paint
// theirs themselves).
void ControlBinder::ApplyImage() {
  auto* label = qobject_cast<QLabel*>(widget_);
  if (label == nullptr) return;
  const auto& image = static_cast<const forms::Image&>(control_);
  const QSize size = PixelRect(control_).size();
  // A zero-sized control still gets a 1×1 pixmap, since a null pixmap cannot be painted on.
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // If nothing was drawn the label is cleared instead of showing the transparent pixmap.
  const bool drawn = PaintNamedPicture(painter, QRect(QPoint(0, 0), size), image.PictureName());
  // The painter must end before the pixmap is handed to the label.
  painter.end();
  label->setPixmap(drawn ? pixmap : QPixmap());
}

// Text, selection, length limit and lock of a text field. Only what differs is written, so
// that a selection the user is dragging is not disturbed by its own report coming back.
void ControlBinder::ApplyEditState() {
  const auto& edit = static_cast<const forms::EditControl&>(control_);
  QLineEdit* field = EditField();
  if (field == nullptr) return;
  const QString text = ToQString(edit.Text());
  // The model enforces the limit on typing; the widget's own limit must never cut a text the
  // model keeps (a limit lowered under an existing text leaves that text as it is).
  const int limit = edit.MaxLength() > 0 ? std::max(edit.MaxLength(), static_cast<int>(text.size())) : 32767;
  if (field->maxLength() != limit) field->setMaxLength(limit);
  if (field->isReadOnly() != edit.Locked()) field->setReadOnly(edit.Locked());
  // setText moves the caret to the end, which is why the selection is written after it.
  if (field->text() != text) field->setText(text);
  // Like the platform's edit fields, a field shows its selection only while it has the focus;
  // the caret marks where the selection starts, and a focus coming in shows it again.
  const bool focused = field->hasFocus() || widget_->hasFocus();
  // The model counts code points and QLineEdit UTF-16 units; a text starting with one character
  // outside the BMP and SelStart 1 gives index 2.
  const int start = Utf16Index(text, edit.SelStart());
  // Unfocused, the end equals the start, so only a caret shows at the selection's start.
  const int end = focused ? Utf16Index(text, edit.SelStart() + edit.SelLength()) : start;
  const bool selected = field->hasSelectedText();
  const int shownStart = selected ? field->selectionStart() : field->cursorPosition();
  const int shownEnd = selected ? field->selectionEnd() : shownStart;
  if (shownStart == start && shownEnd == end) return;
  // setSelection puts the anchor at start and the caret at the end; a bare caret uses
  // setCursorPosition so no empty selection is made.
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
    // A list's currentRowChanged, emitted while clearing and refilling, reaches ReportListPick,
    // which ignores it while the write counter is raised.
    combo->clear();
    combo->addItems(items);
  } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const auto& model = static_cast<const forms::ListBox&>(control_);
    for (int i = 0; i < model.ListCount(); ++i) items << ToQString(model.List(i));
    list->clear();
    list->addItems(items);
  }
}

void ControlBinder::ApplyListIndex() {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    const int index = static_cast<const forms::ComboBox&>(control_).ListIndex();
    // An index of -1 leaves the combo with no current item.
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
  } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
    const int index = static_cast<const forms::ListBox&>(control_).ListIndex();
    if (list->currentRow() != index) list->setCurrentRow(index);
    // A current row of -1 alone can leave an earlier selection highlighted, so it is cleared to
    // show no pick.
    if (index < 0) list->clearSelection();
  }
}

void ControlBinder::ApplyValue() {
  switch (control_.Kind()) {
    case ControlKind::CheckBox: {
      const int value = static_cast<const forms::CheckBox&>(control_).Value();
      auto* check = static_cast<QCheckBox*>(widget_.data());
      // Values 0, 1 and 2 map to unchecked, checked and grey; tristate is on only while grey is
      // shown, so Qt's own toggle never passes through it.
      check->setTristate(value == 2);
      check->setCheckState(value == 0 ? Qt::Unchecked : (value == 1 ? Qt::Checked : Qt::PartiallyChecked));
      break;
    }
    case ControlKind::OptionButton:
      static_cast<QRadioButton*>(widget_.data())->setChecked(static_cast<const forms::OptionButton&>(control_).Value());
      break;
    case ControlKind::HScrollBar:
      static_cast<QScrollBar*>(widget_.data())->setValue(static_cast<const forms::HScrollBar&>(control_).Value());
      break;
    default: break;
  }
}

// Qt's range runs upwards; a bar whose Min exceeds its Max is shown inverted, so that its right
// end is still Max.
void ControlBinder::ApplyRange() {
  auto* bar = qobject_cast<QScrollBar*>(widget_);
  if (bar == nullptr) return;
  const auto& model = static_cast<const forms::HScrollBar&>(control_);
  // Example: Min 10 and Max 0 give range 0 to 10, inverted, so 10 sits at the left end and 0 at
  // the right.
  bar->setRange(std::min(model.Min(), model.Max()), std::max(model.Min(), model.Max()));
  bar->setInvertedAppearance(model.Min() > model.Max());
  bar->setSingleStep(model.SmallChange());
  bar->setPageStep(model.LargeChange());
  // The value is written last so it is clamped against the new range, not the old one.
  bar->setValue(model.Value());
}

void ControlBinder::ApplyComboStyle() {
  auto* combo = qobject_cast<QComboBox*>(widget_);
  if (combo == nullptr) return;
  const auto& model = static_cast<const forms::ComboBox&>(control_);
  // Only the DropDown style gets an edit field; other styles show a list to pick from.
  const bool editable = model.Style() == forms::ComboStyle::DropDown;
  if (combo->isEditable() != editable) {
    // Switching editability creates or destroys the combo's QLineEdit, so the new field is
    // connected and the list index and text are written again.
    combo->setEditable(editable);
    if (editable) {
      // Without a completer Qt cannot fill in text that the model's keys did not produce.
      combo->setCompleter(nullptr);
      ConnectEditField();
    }
    ApplyListIndex();
    ApplyEditState();
  }
  // Zero or fewer rows falls back to ten visible items.
  combo->setMaxVisibleItems(model.DropDownRows() > 0 ? model.DropDownRows() : 10);
}

}  // namespace bexel::gui
