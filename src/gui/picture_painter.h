#pragma once
// Paints a picture box with a QPainter through the one display-list walk of the front ends
// (forms/display_list_painting.h). The picture widget and the PNG writer both paint through
// this one function.
#include <QFont>
#include <QPainter>
#include <QPalette>

#include "forms/picture_box.h"
#include "forms/text_metrics.h"

namespace bexel::gui {

// A picture box: its display list with its named picture (named_pictures.h) between the back
// colour and the shapes. System colours come from `palette`, or from the classic scheme when it
// is null.
void PaintPictureBox(QPainter& painter, const forms::PictureBox& picture, const QPalette* palette = nullptr);

// The screen font of a picture's text: the CJK font in its fixed-pitch cut, whose Latin
// characters are half and whose Chinese characters are a full em wide like the metrics of the
// models, at the em size of those metrics.
QFont PictureFont(const forms::Font& font);

}  // namespace bexel::gui
