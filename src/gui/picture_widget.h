#pragma once
// The screen face of a picture box: paints its display list (repainting whenever the picture
// changes), shows the drag cursor for the custom pointer, and hands the user's mouse to the
// model: presses, moves and releases in the picture's user units, clicks and double clicks in
// the platform's order, and wheel turns to the form with the pointer in the screen pixels of
// the form's own geometry.
#include <QWidget>

#include "forms/mouse_forwarder.h"
#include "forms/picture_box.h"

namespace bexel::gui {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(forms::PictureBox& picture, QWidget* parent = nullptr);
  ~PictureWidget() override;
  PictureWidget(const PictureWidget&) = delete;
  PictureWidget& operator=(const PictureWidget&) = delete;

  forms::PictureBox& picture() const { return picture_; }
  QSize sizeHint() const override;

  // The model's mouse event for a pixel of the widget.
  forms::MouseEvent ToModel(QPointF pixel, int button, Qt::KeyboardModifiers modifiers) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Follow(forms::Property property);

  forms::PictureBox& picture_;
  forms::MouseForwarder mouse_;
  std::size_t connection_ = 0;
};

}  // namespace bexel::gui
