/*
 * Gives the preview its measures: an extent the view is fitted to, the member's centre within that
 * view, and the length that widens panning, each computed from its inputs alone.
 */
#include "member/geometry/member_fit.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "member/geometry/member_angle.h"

namespace bexel::member {

namespace {

// The larger extension of the connections that take part, 0 without any.
int ConnectionExtension(const MemberParameters& p) {
  int e = 0;
  if (LeftConnected(p)) e = std::max(e, p.left.extension);
  if (RightConnected(p)) e = std::max(e, p.right.extension);
  return e;
}

}  // namespace

std::int32_t FitExtent(const MemberParameters& p) {
  const bool gable = p.type == MemberType::GableColumn;
  const bool connected = LeftConnected(p) || RightConnected(p);
  const int x2 = connected ? ConnectionExtension(p) : p.end2.extension;
  const int end1 = CInt((gable ? p.b1 : p.h1) + 2.0 * p.end1.extension);
  const int end2 = CInt((gable ? p.b1 : p.h2) + 2.0 * x2);
  // Length 6000 with h1 = 400 and X = 50 (end height 500) keeps 6000.
  std::int32_t e = CLng(std::max({p.length, static_cast<double>(end1), static_cast<double>(end2)}));
  if (p.end1.inset < 0) e = CLng(e + std::fabs(p.end1.inset));
  if (p.end2.inset < 0) e = CLng(e + std::fabs(p.end2.inset));
  // With a connection its extension is thus counted at end 2 and once more here.
  return CLng(static_cast<double>(e) + ConnectionExtension(p));
}

Point PreviewCentre(double viewSize, double panX, double panY, const MemberParameters& p) {
  Point c{viewSize / 2 + panX, viewSize / 2 + panY};
  // The direction towards end 2 in picture units.
  double dx = 1;
  double dy = 0;
  // Only the vertical angles change direction; a sloping member still shifts along x.
  if (IsQuarterTurn(p.angle)) {
    dx = 0;
    dy = 1;
  } else if (IsThreeQuarterTurn(p.angle)) {
    dx = 0;
    dy = -1;
  }
  double shift = 0;
  // An inset of −100 at end 1 moves the centre +50 towards end 2.
  if (p.end1.inset < 0) shift += std::fabs(p.end1.inset) / 2;
  if (p.end2.inset < 0) shift -= std::fabs(p.end2.inset) / 2;
  return {c.x + dx * shift, c.y + dy * shift};
}

std::int32_t PanLimitLength(bool fixedLengthChecked, std::string_view fixedLengthText) {
  return fixedLengthChecked ? CLng(fixedLengthText) : 2000;
}

}  // namespace bexel::member
