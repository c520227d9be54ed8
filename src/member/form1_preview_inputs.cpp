#include "member/form1_preview_inputs.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "common/numbers.h"
#include "member/geometry/member_angle.h"
#include "member/member_types.h"

namespace bexel::member {
namespace {

using member::Connection;
using member::EndPlate;
using member::MemberParameters;
using member::RibPattern;

// The inputs of one end plate and of one connection.
struct PlateInputs {
  std::string_view extension, width, thickness, slope, inset, ribs;
};
struct JointInputs {
  std::string_view box, beamHeight, thickness, extension, hangBox, hangLength;
};

constexpr PlateInputs kEndOne{"txtShen1", "txtKuanDu1", "cboHouDu1", "cboPoDu1", "txtNeiShou1", "cboMode1"};
constexpr PlateInputs kEndTwo{"txtShen2", "txtKuanDu2", "cboHouDu2", "cboPoDu2", "txtNeiShou2", "cboMode2"};
constexpr JointInputs kLeftJoint{"chkZuoJie", "txtZuoGao", "txtZuoHou", "txtZuoShen", "chkXiaGuaZuo", "txtZuoXia"};
constexpr JointInputs kRightJoint{"chkYouJie", "txtYouGao", "txtYouHou", "txtYouShen", "chkXiaGuaYou", "txtYouXia"};

class Reader {
 public:
  explicit Reader(const CheckInputs& dialog) : dialog_(dialog) {}

  bool On(std::string_view box) const { return dialog_.Enabled(box) && dialog_.Checked(box); }

  // Inputs in use have passed their checks; the others may hold anything, and a text that is
  // no 16-bit number counts as 0 there.
  double Number(std::string_view control) const {
    const std::optional<double> value = ParseNumber(dialog_.Text(control));
    return value && std::fabs(*value) <= 32767 ? *value : 0;
  }
  int Whole(std::string_view control) const { return CInt(Number(control)); }

  // The second value of a pair while its box is checked and its input available.
  int Second(int first, std::string_view box, std::string_view input) const {
    return member::SecondValue(first, Whole(input), dialog_.Checked(box) && dialog_.Enabled(input));
  }

  int Factor(std::string_view box, std::string_view factor) const { return On(box) ? Whole(factor) : 0; }

  RibPattern Ribs(std::string_view combo) const {
    const int position = dialog_.ListIndex(combo);
    return position >= 0 && position <= 3 ? static_cast<RibPattern>(position) : RibPattern::None;
  }

  EndPlate Plate(const PlateInputs& in) const {
    return {.extension = Whole(in.extension),
            .width = Whole(in.width),
            .thickness = Whole(in.thickness),
            .slope = Number(in.slope),
            .inset = Number(in.inset),
            .ribs = Ribs(in.ribs)};
  }

  // Whether a connection takes part is decided with the member type as well (a column-type
  // beam always has its bottom one), so its values are read whether its box is on or not.
  Connection Joint(const JointInputs& in) const {
    return {.on = On(in.box),
            .beamHeight = Whole(in.beamHeight),
            .thickness = Whole(in.thickness),
            .extension = Whole(in.extension),
            .hangsDown = On(in.hangBox),
            .hangDownLength = Whole(in.hangLength)};
  }

 private:
  const CheckInputs& dialog_;
};

MemberParameters Member(const Reader& in, const CheckInputs& dialog) {
  MemberParameters p;
  p.type = static_cast<member::MemberType>(dialog.MemberType());
  p.h1 = in.Whole("txtJieMian1");
  p.h2 = in.Second(p.h1, "chkJieMian", "txtJieMian2");
  p.b1 = in.Whole("txtWidth1");
  p.b2 = in.Second(p.b1, "chkWidth", "txtWidth2");
  p.tw = in.Whole("txtFuBanHou");
  p.tf1 = in.Whole("txtYiHou1");
  p.tf2 = in.Second(p.tf1, "chkYiHou", "txtYiHou2");
  p.length = in.On("chkDingChang") ? in.Number("txtDingChang") : kDefaultPreviewLength;
  // The gable column's slope box is unavailable but keeps its value, as the live checks read it.
  p.angle = p.type == member::MemberType::GableColumn
                ? member::KeptSlopeAngle(dialog.Text("cboAngle"), dialog.Checked("chkAngle"))
                : member::MemberAngle(dialog.Text("cboAngle"), in.On("chkAngle"));
  p.end1 = in.Plate(kEndOne);
  p.end2 = in.Plate(kEndTwo);
  p.plateMagnification = in.Factor("chkDuanBan", "cboDuanBan");
  p.flangeMagnification = in.Factor("chkYiBan", "cboYiBan");
  p.centred = dialog.Checked("chkDuiZhong");
  p.left = in.Joint(kLeftJoint);
  p.right = in.Joint(kRightJoint);
  return p;
}

member::PreviewLabelOptions Labels(const Reader& in, const CheckInputs& dialog) {
  member::PreviewLabelOptions labels;
  labels.section = {.annotationEnabled = dialog.Enabled("chkZiGaoJM"),
                    .annotationChecked = dialog.Checked("chkZiGaoJM"),
                    .annotationHeight = in.Whole("txtZiGaoJM"),
                    .detailTextHeight = in.Whole("txtXTZiGao")};
  labels.slopeMarkEnabled = dialog.Enabled("chkDimPoDu");
  labels.slopeMarkChecked = dialog.Checked("chkDimPoDu");
  labels.detail = dialog.Checked("chkXTu");
  labels.slope = in.Whole("cboAngle");
  return labels;
}

}  // namespace

member::PreviewInputs PreviewInputsOf(const CheckInputs& dialog) {
  const Reader in(dialog);
  member::PreviewInputs inputs;
  inputs.member = Member(in, dialog);
  inputs.specText = dialog.Text("txtGuiGe");
  inputs.countText = dialog.Text("txtGJNum");
  inputs.labels = Labels(in, dialog);
  return inputs;
}

}  // namespace bexel::member
