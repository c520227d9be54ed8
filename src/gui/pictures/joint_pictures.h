#pragma once
// The pictures of the bolt-hole dialog's joint types, drawn in code as engineering sketches:
// "LIANGZHU" a beam bolted to a column flange (with the shelf plate under its end plate),
// "LIANGL" two beams spliced by their end plates, "WUJI" two rafters spliced at the ridge.
// Each shows the end plates, the bolt rows above and below with the spacings +d00, -d00 and
// the overhangs h1 and h2 the dialog asks for, and the stiffeners.
#include <QPainter>
#include <QRect>

namespace bexel::gui::pictures {

inline constexpr int kJointPictureWidth = 456;
inline constexpr int kJointPictureHeight = 496;

// Each draws its picture scaled into `area`.
void DrawColumnBeamJoint(QPainter& painter, const QRect& area);  // "LIANGZHU"
void DrawBeamBeamJoint(QPainter& painter, const QRect& area);    // "LIANGL"
void DrawRidgeJoint(QPainter& painter, const QRect& area);       // "WUJI"

}  // namespace bexel::gui::pictures
