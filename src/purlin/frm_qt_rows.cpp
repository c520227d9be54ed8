// The purlin count, the wall-girt rows (running sums, images, arrow keys), the groups of each
// mode, the dimension option and the help box.
#include "common/numbers.h"
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"

namespace bexel::purlin {
namespace {

// True only for a number in [lo, hi] with no fraction: "1500" passes 500..3000, "1500.5" and "300"
// fail.
bool WholeIn(std::string_view text, double lo, double hi) {
  const std::optional<double> value = ParseNumber(text);
  return value && *value >= lo && *value <= hi && *value == static_cast<double>(static_cast<long long>(*value));
}

// Toggled together by SetPurlinGroup; the wall lists go to SetWallGroup, the arrays row by row.
constexpr std::string_view kPurlinGroup[] = {"fraTanTiao", "Lb2", "Lb3", "txtD0", "txtD", "lbBuZhi"};
constexpr std::string_view kWallSingles[] = {"lbZhengBu", "fraQiang", "chkMirr", "lbJianJu", "lbLJ"};
constexpr std::string_view kWallArrays[] = {"chkFX", "Img", "txtDt", "lbLeiJi"};

}  // namespace

// Pointers to the row boxes and sum labels are cached once, so UpdateSums, run on every keystroke,
// does no name lookups.
void frmQT::WireRows() {
  for (int i = 0; i < kRowCount; ++i) {
    rowBoxes_[static_cast<std::size_t>(i)] = &Txt("txtDt", i);
    sumLabels_[static_cast<std::size_t>(i)] = &Get<forms::Label>("lbLeiJi", i);
  }
  Txt("txtD0").OnChange = [this] { CountOnEdit(); };
  Txt("txtD").OnChange = [this] { CountOnEdit(); };
  for (int i = 0; i < kRowCount; ++i) {
    // Gated by mLoaded, so Restore's setting of the row texts leaves the sum captions it restores
    // next untouched.
    Txt("txtDt", i).OnChange = [this] {
      if (mLoaded) UpdateSums();
    };
    Txt("txtDt", i).OnKeyDown = [this, i](int& key, int /*shift*/) { MoveBetweenRows(i, key); };
    Chk("chkFX", i).OnClick = [this, i] {
      if (mLoaded) SetRowImage(i);
    };
  }
  // T plates have no mirrored images, so their rows are left as they are.
  Chk("chkMirr").OnClick = [this] {
    if (mType == kTypeT) return;
    for (int i = 0; i < kRowCount; ++i) SetRowImage(i);
  };
  // The text height only matters with dimensions on, so its label and box follow this check box.
  Chk("chkDim").OnClick = [this] {
    const bool on = Chk("chkDim").Value() == 1;
    SetAvailable("lbZiGao", on);
    SetAvailable("txtDimH", on);
  };
  Get<forms::CommandButton>("cmdHelp").OnClick = [this] { ui().Information(kHelpText, kHelpTitle); };
}

// Step 4 of the count: recomputed from the length, the first distance and the spacing when both
// inputs are whole numbers in their ranges; otherwise the count label is only disabled.
void frmQT::UpdateCount() {
  const std::string first = Trim(Txt("txtD0").Text());
  const std::string spacing = Trim(Txt("txtD").Text());
  // Out-of-range or fractional input only disables the label and keeps the old mCount. The spacing
  // range also keeps CountPlates from ever seeing 0 from here.
  if (!WholeIn(first, 0, 2000) || !WholeIn(spacing, 500, 3000)) {
    SetAvailable("lbBuZhi", false);
    return;
  }
  // Length 10000, first 200, spacing 1500: rest 9800, count 9800 / 1500 + 1 = 7, remainder 800.
  const PlateCount count = CountPlates(mLength, CDbl(first), CInt(spacing));
  mCount = count.count;
  Get<forms::Label>("lbBuZhi").SetCaption(count.caption);
  SetAvailable("lbBuZhi", true);
}

// Each edit of the first distance or the spacing recounts at once.
void frmQT::CountOnEdit() { UpdateCount(); }

void frmQT::UpdateSums() {
  std::array<std::string, kRowCount> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = rowBoxes_[i]->Text();
  auto sums = RunningSums(rows);
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // A caption is set only when it differs, so unchanged rows are left alone.
    if (sumLabels_[i]->Caption() != sums[i]) sumLabels_[i]->SetCaption(std::move(sums[i]));
  }
}

void frmQT::SetRowImage(int row) {
  Get<forms::Image>("Img", row)
      .SetPictureName(RowImageName(mType, Chk("chkFX", row).Value() == 1, Chk("chkMirr").Value() == 1));
}

// Right at the end of a row's text moves to the start of the next row; Left at the start moves to
// the end of the previous one. Setting key to 0 swallows the key; if focus cannot move, the key
// passes through. Right in the last row and Left in the first do nothing special.
void frmQT::MoveBetweenRows(int row, int& key) {
  forms::TextBox& box = Txt("txtDt", row);
  if (key == forms::kKeyRight && row < kRowCount - 1 && box.SelStart() == box.TextLength()) {
    forms::TextBox& next = Txt("txtDt", row + 1);
    if (!forms::TryFocus(next)) return;
    next.SetSelStart(0);
    key = 0;
  } else if (key == forms::kKeyLeft && row > 0 && box.SelStart() == 0) {
    forms::TextBox& before = Txt("txtDt", row - 1);
    if (!forms::TryFocus(before)) return;
    before.SetSelStart(before.TextLength());
    key = 0;
  }
}

void frmQT::SetPurlinGroup(bool available) {
  for (std::string_view name : kPurlinGroup) SetAvailable(name, available);
}

// Array controls are enabled index by index over all ten rows.
void frmQT::SetWallGroup(bool available) {
  for (std::string_view name : kWallSingles) SetAvailable(name, available);
  for (std::string_view name : kWallArrays) {
    for (int i = 0; i < kRowCount; ++i) SetAvailable(name, available, i);
  }
}

}  // namespace bexel::purlin
