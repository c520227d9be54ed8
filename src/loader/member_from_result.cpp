/*
 * Turns the flat string fields returned by the member dialog into a MemberOrder, reading each
 * field by its index. The strict readers throw RuntimeError naming the field when a value is not a
 * number, lies outside -32768 to 32767, or is an unknown choice. The ...If readers accept junk in
 * inputs the chosen member type leaves unavailable. The type also decides which groups are read at
 * all: second section values, plate widths, extensions and slopes, connections and magnification
 * factors.
 */
#include "loader/member_order.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/slope_text.h"
#include "member/geometry/member_angle.h"
#include "member/member_types.h"
#include "member/settings_record.h"

namespace bexel::loader {

namespace {

using Fields = std::vector<std::string>;
using namespace member;  // the field names of the record

constexpr std::size_t kDimSlopeField = 57;
constexpr std::size_t kKindField = 58;

[[noreturn]] void BadField(std::size_t index, const std::string& value) {
  throw RuntimeError(ErrorNumber::TypeMismatch,
                     "构件结果第" + std::to_string(index) + "项不是有效的数值：“" + value + "”");
}

double Number(const Fields& f, std::size_t index) {
  const auto value = ParseNumber(f[index]);
  if (!value) BadField(index, f[index]);
  return *value;
}

int Integer(const Fields& f, std::size_t index) {
  const double value = Number(f, index);
  // The range is checked before CInt, so 32768 is refused while 32767 passes.
  if (value < -32768 || value > 32767) BadField(index, f[index]);
  return CInt(value);
}

// Only a trimmed "1" counts as ticked; "0", an empty field or "true" read as unticked.
bool Checked(const Fields& f, std::size_t index) { return Trim(f[index]) == "1"; }

// The value of an input that may have been unavailable: the dialog does not check those, so an
// unavailable input that holds no number counts as 0.
double NumberIf(const Fields& f, std::size_t index, bool available) {
  if (available) return Number(f, index);
  const auto value = ParseNumber(f[index]);
  // For example, an unavailable box holding "abc" or "50000" reads as 0 and one holding "12" reads
  // as 12; the first two would throw if the box were available.
  return value && *value >= -32768 && *value <= 32767 ? *value : 0;
}

int IntegerIf(const Fields& f, std::size_t index, bool available) {
  return available ? Integer(f, index) : CInt(NumberIf(f, index, false));
}

member::RibPattern Ribs(const Fields& f, std::size_t index) {
  const int position = Integer(f, index);
  // Only 0 to 3 map onto RibPattern; any other integer throws.
  if (position < 0 || position > 3) BadField(index, f[index]);
  return static_cast<member::RibPattern>(position);
}

// Which end-plate inputs the type leaves available: the gable column has no plate widths; at
// the top of the column types (end 2 carries the connections) the plate is the cap plate,
// without an extension, and the column-type beam's cap plate has no slope of its own.
struct PlateInputs {
  bool extension = true;
  bool width = true;
  bool slope = true;
};

member::EndPlate Plate(const Fields& f, PlateInputs available, std::size_t extension, std::size_t width,
                       std::size_t thickness, std::size_t slope, std::size_t inset, std::size_t ribs) {
  // Thickness, inset and ribs are read strictly for every type, so they must be valid whatever the
  // member.
  return {.extension = IntegerIf(f, extension, available.extension),
          .width = IntegerIf(f, width, available.width),
          .thickness = Integer(f, thickness),
          .slope = NumberIf(f, slope, available.slope),
          .inset = Number(f, inset),
          .ribs = Ribs(f, ribs)};
}

member::Connection Joint(const Fields& f, bool on, std::size_t first, bool hangAvailable, std::size_t hangLength) {
  member::Connection c;
  c.on = on;
  // A connection that is off reads no fields, so its inputs may hold anything.
  if (!on) return c;
  c.beamHeight = Integer(f, first);
  c.thickness = Integer(f, first + 1);
  c.extension = Integer(f, first + 2);
  // The hang box is read only where the type makes it available. For the right joint that is the
  // column alone, so a column-type beam's right connection never hangs down.
  c.hangsDown = hangAvailable && Checked(f, first + 3);
  if (c.hangsDown) c.hangDownLength = Integer(f, hangLength);
  return c;
}

// A magnification factor of the drawing: its text while its box was available and checked.
int Factor(const Fields& f, bool available, std::size_t box, std::size_t factor) {
  return available && Checked(f, box) ? Integer(f, factor) : 0;
}

void ReadSection(const Fields& f, int type, member::MemberParameters& p) {
  const bool pairs = type != kGableColumn;  // the second-value boxes are available
  p.h1 = Integer(f, kHeight1);
  // An unticked or unavailable second value copies the first: h1 600 with the tapered box off
  // gives h2 600.
  p.h2 = pairs && Checked(f, kTaperedDepth) ? Integer(f, kHeight2) : p.h1;
  p.b1 = Integer(f, kWidth1);
  p.b2 = pairs && Checked(f, kTwoWidths) ? Integer(f, kWidth2) : p.b1;
  p.tw = Integer(f, kWeb);
  p.tf1 = Integer(f, kFlange1);
  p.tf2 = pairs && Checked(f, kTwoFlanges) ? Integer(f, kFlange2) : p.tf1;
}

void ReadConnections(const Fields& f, int type, member::MemberParameters& p) {
  const bool column = type == kColumn;
  const bool leftOn = column && Checked(f, kLeftJoint);
  // The column-type beam always has its right connection, with no box to tick; the left connection
  // exists only for the column.
  const bool rightOn = (column && Checked(f, kRightJoint)) || type == kColumnBeam;
  p.left = Joint(f, leftOn, kLeftBeamHeight, true, kLeftHangLength);
  p.right = Joint(f, rightOn, kRightBeamHeight, column, kRightHangLength);
}

DetailOrder ReadDetail(const Fields& f) {
  DetailOrder d;
  d.on = Checked(f, kDetail);
  d.memberName = f[kMemberName];
  d.count = Integer(f, kMemberCount);
  d.labelTotalWeight = Checked(f, kLabelTotalWeight);
  d.labelPartWeights = Checked(f, kLabelPartWeights);
  d.textHeight = Integer(f, kDetailTextHeight);
  d.numbering = Checked(f, kNumbering);
  d.firstNumber = Integer(f, kFirstNumber);
  return d;
}

}  // namespace

MemberOrder MemberFromResult(const Fields& f) {
  // The count must match exactly and the kind field must be exactly "1", untrimmed; otherwise
  // nothing else is read.
  if (f.size() != kResultFieldCount || f[kKindField] != "1") {
    throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "构件结果应有" + std::to_string(kResultFieldCount) +
                                                             "项并以“1”结束，收到" + std::to_string(f.size()) + "项");
  }
  MemberOrder order;
  order.specText = f[kSpecName];
  const int type = Integer(f, kMemberType);
  if (!IsMemberType(type)) BadField(kMemberType, f[kMemberType]);
  member::MemberParameters& p = order.params;
  p.type = static_cast<member::MemberType>(type);
  ReadSection(f, type, p);

  order.slopeText = Trim(f[kSlope]);
  if (type == kGableColumn) {
    p.angle = member::KeptSlopeAngle(order.slopeText, Checked(f, kFixedSlope));
    // For the gable column, the angle comes from the slope text and the box, but the order counts
    // the slope as fixed only when the text also passes the beam slope rule.
    order.slopeFixed = Checked(f, kFixedSlope) && SlopeRulePasses(SlopeRule::Beam, order.slopeText);
  } else {
    order.slopeFixed = Checked(f, kFixedSlope);
    p.angle = member::MemberAngle(order.slopeText, order.slopeFixed);
  }
  order.lengthFixed = Checked(f, kFixedLength);
  // Without a fixed length the length field is never read, so it may hold anything.
  p.length = order.lengthFixed ? Number(f, kLength) : kDefaultLength;

  const bool gable = type == kGableColumn;
  const bool columnTop = type == kColumn || type == kColumnBeam;
  // End 1 keeps its extension and slope for every type; only the gable column loses the width.
  p.end1 = Plate(f, {.width = !gable}, kExtension1, kPlateWidth1, kPlateThickness1, kPlateSlope1, kInset1, kStiffener1);
  // At end 2 the column types lose the extension, and the column-type beam loses the slope as
  // well.
  p.end2 = Plate(f, {.extension = !columnTop, .width = !gable, .slope = type != kColumnBeam}, kExtension2, kPlateWidth2,
                 kPlateThickness2, kPlateSlope2, kInset2, kStiffener2);
  p.centred = Checked(f, kCentred);
  ReadConnections(f, type, p);

  order.detail = ReadDetail(f);
  // With the detail on, both factors are 0 whatever the boxes hold; the gable column never has a
  // flange factor.
  p.plateMagnification = Factor(f, !order.detail.on, kThickEndPlates, kEndPlateFactor);
  p.flangeMagnification = Factor(f, !order.detail.on && type != kGableColumn, kThickFlanges, kFlangeFactor);

  order.label.annotationEnabled = !order.detail.on;
  order.label.annotationChecked = Checked(f, kAnnotateSection);
  order.label.annotationHeight =
      IntegerIf(f, kSectionTextHeight, order.label.annotationEnabled && order.label.annotationChecked);
  order.label.detailTextHeight = order.detail.textHeight;
  order.block = Checked(f, kBlock);
  order.dimensionSlope = Checked(f, kDimSlopeField);
  return order;
}

}  // namespace bexel::loader
