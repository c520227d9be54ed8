#pragma once
// Keeps one control of a dialog model and its Qt widget in step, both ways.
//
// Model to widget: every Changed notification of the control is written into the widget
// (enabled, visible, colours, tool tip, geometry, container, caption, text and selection,
// length limit, lock, value, items, list index, combo style, drop-down rows, scroll range).
// While any binder of the view writes, widget signals and events are not taken as user
// actions (an update, or what Qt does because of it, such as moving the focus on from a
// widget being disabled, never comes back as a second user action).
//
// Widget to model: the user's actions go through the control's User... methods: keys typed
// into a text field pass the model's KeyPress (the widget never edits by itself; after the
// model applied a key its text and selection are written back, so a dropped key leaves the
// widget as it was), selections made with the mouse or Shift keys, focus moves, clicks on
// buttons, check boxes and option buttons, picks in combo and list boxes, scroll bar actions,
// timer ticks, and the mouse on labels, frames, images and list boxes.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "forms/control.h"
#include "forms/control_updates.h"
#include "forms/mouse_forwarder.h"
#include "gui/form_view.h"

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QWidget;

namespace bexel::gui {

class ControlBinder : public QObject {
 public:
  // Creates the widget that shows `control` (none for timers and menu items) as a child of its
  // container's widget in `view`, and binds the two.
  static std::unique_ptr<ControlBinder> Create(forms::Control& control, FormView& view);
  ~ControlBinder() override;
  ControlBinder(const ControlBinder&) = delete;
  ControlBinder& operator=(const ControlBinder&) = delete;

  forms::Control& control() const { return control_; }
  // The widget, or null for a control without one.
  QWidget* widget() const { return widget_; }

  // Writes the whole state of the control into the widget.
  void Refresh();
  // Moves the keyboard focus to the widget, as the model moved it to the control.
  void TakeFocus();
  // Runs or stops a Timer control's clock (running while enabled with an interval, on a
  // loaded form).
  void UpdateTimer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Updating = FormView::WriteScope;

  ControlBinder(forms::Control& control, QWidget* widget, FormView& view);

  // control_binder.cpp: model to widget, through the front ends' table of updates; each
  // Apply... setter is called only for the control kinds its update concerns.
  static const forms::ControlSetters<ControlBinder>& Setters();
  void Apply(forms::Property property);
  // Writes back what a user action may have changed: list index, text, selection, value.
  void WriteBack();
  void ApplyEnabled();
  void ApplyVisible();
  void ApplyToolTip();
  void ApplyGeometry();
  void ApplyContainer();
  void ApplyColours();
  void ApplyCaption();
  void ApplyImage();
  void ApplyEditState();
  void ApplyItems();
  void ApplyListIndex();
  void ApplyValue();
  void ApplyRange();
  void ApplyComboStyle();

  // control_input.cpp: user to model.
  void ConnectWidget();
  void ConnectEditField();
  // The edit field of a text box or an editable combo box, or null.
  QLineEdit* EditField() const;
  bool IsEditTarget(QObject* watched) const;

  bool HandleKey(QKeyEvent& event);
  bool HandleInputMethod(QInputMethodEvent& event);
  void ReportSelection();
  void ReportEditedText();
  void ReportScrollAction(int action);
  void ReportListPick(int row, bool clicked);
  bool HandleMouse(QObject* watched, QEvent& event);
  forms::MouseEvent ModelMouse(QObject* watched, const QMouseEvent& event, int button) const;

  // Runs a user action (trapped), then writes the model's state back into the widget.
  void Act(const std::function<void()>& action);

  forms::Control& control_;
  QPointer<QWidget> widget_;
  QPointer<QLineEdit> connectedField_;
  FormView& view_;
  QTimer* timer_ = nullptr;
  forms::MouseForwarder mouse_;
  std::size_t connection_ = 0;
  int& updating_;        // the view's writes into widgets in progress
  int pressedRow_ = -1;  // a list box's current row when a button went down
};

}  // namespace bexel::gui
