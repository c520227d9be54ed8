#pragma once
// The generic view of a dialog model. It holds no dialog logic: it only lays widgets out from
// the model (one widget per control at the control's twip position and size, inside its
// container's widget) and binds each to its control. A dialog's view is this view of its form.
//
// The window takes the form's caption and its client size (ScaleWidth × ScaleHeight); showing
// it shows the form (Load, Activate) unless the form is shown already. The
// keyboard focus follows the form's active control. The close box asks the model to close
// (QueryUnload with the close-box reason): the window stays while the model refuses. Escape
// does nothing by itself. The window closes when the model hides or unloads the form; a modal
// run (RunModal) then returns. Wheel turns over the form that no widget takes go to the form
// with the pointer in the screen pixels of the form's own geometry. The window stays above the
// others while the form's topmost switch is set; switching it keeps the window where it is.
#include <QDialog>
#include <memory>
#include <vector>

#include "forms/form.h"

namespace bexel::gui {

class ControlBinder;

class FormView : public QDialog {
 public:
  explicit FormView(forms::Form& form, QWidget* parent = nullptr);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  forms::Form& form() const { return form_; }

  // The widget that shows a control (null for controls without one: timers, menu items).
  QWidget* WidgetOf(const forms::Control& control) const;
  // Typed access for tests and tools: WidgetAs<QLineEdit>(form.txt).
  template <class W>
  W* WidgetAs(const forms::Control& control) const {
    return qobject_cast<W*>(WidgetOf(control));
  }
  // Where the children of a container go: its widget, or the client area for none.
  QWidget* ContainerWidget(const forms::Control* container) const;

  // Shows the window modally until the model hides or unloads the form.
  void RunModal();

  // Marks a write of the model's state into the widgets; while one runs, what the widgets
  // report is no user action.
  class WriteScope {
   public:
    explicit WriteScope(int& depth) : depth_(depth) { ++depth_; }
    ~WriteScope() { --depth_; }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    int& depth_;
  };
  int& WriteDepth() { return writeDepth_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  ControlBinder* BinderOf(const forms::Control* control) const;
  void Follow(forms::Property property);
  void ApplySize();
  void ApplyTopMost();
  void FocusActiveControl();
  void SetTabOrder();

  forms::Form& form_;
  std::vector<std::unique_ptr<ControlBinder>> binders_;
  std::size_t connection_ = 0;
  int writeDepth_ = 0;
};

}  // namespace bexel::gui
