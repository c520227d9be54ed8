#pragma once
// Paints a picture's display list: the back colour over the whole surface, then every shape in
// drawing order, each mapped to pixels by the coordinate system it was drawn in. The picture
// widget and the PNG writer both paint through this one function.
#include <QFont>
#include <QPainter>
#include <QPalette>

#include "forms/display_list.h"
#include "forms/picture_box.h"
#include "forms/text_metrics.h"

namespace bexel::gui {

// System colours come from `palette`, or from the classic scheme when it is null.
void PaintDisplayList(QPainter& painter, const forms::DisplayList& list, const QPalette* palette = nullptr);

// A picture box: its display list with its named picture (named_pictures.h) between the back
// colour and the shapes.
void PaintPictureBox(QPainter& painter, const forms::PictureBox& picture, const QPalette* palette = nullptr);

// The screen font of a picture's text: the CJK font in its fixed-pitch cut, whose Latin
// characters are half and whose Chinese characters are a full em wide like the metrics of the
// models, at the em size of those metrics.
QFont PictureFont(const forms::Font& font);

}  // namespace bexel::gui
