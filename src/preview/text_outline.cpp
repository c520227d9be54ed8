#include "preview/text_outline.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <variant>

#include "common/error.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "forms/error_trap.h"
#include "host/interfaces/document.h"
#include "session/session.h"

namespace bexel::preview {

namespace {

// CLng's rounding, inline for the thousands of points of a redraw: halves to even. Adding and
// taking away 1.5 · 2^52 leaves no bits below the unit, and the default rounding mode (to
// nearest, halves to even, which nothing here changes) decides them, exactly for every value
// below 2^51. Values that might round outside a Long go to CLng, which raises its overflow error.
constexpr double kShift = 6755399441055744.0;  // 1.5 · 2^52
constexpr double kLongBound = 2147483647.0;

double RoundAsCLng(double value) {
  if (std::fabs(value) < kLongBound) return (value + kShift) - kShift;
  return CLng(value);
}

// The rotation and scale of a placement, applied to outline points before they are moved to
// the anchor and rounded.
class Turner {
 public:
  explicit Turner(const OutlinePlacement& placement)
      : c_(std::cos(placement.rotation)), s_(std::sin(placement.rotation)), k_(placement.scale) {}

  Point operator()(double x, double y) const { return {(c_ * x - s_ * y) * k_, (s_ * x + c_ * y) * k_}; }

 private:
  double c_;
  double s_;
  double k_;
};

// Moves and rounds as Moved does, in one pass without a branch that the compiler vectorises;
// the caller has made sure that every value stays in the range where the shift rounds exactly.
void MoveAll(const std::vector<Point>& turned, Point anchor, std::span<Point> placed) {
  const Point* from = turned.data();
  Point* to = placed.data();
  const std::size_t n = turned.size();
  for (std::size_t i = 0; i < n; ++i) {
    to[i] = {(from[i].x + anchor.x + kShift) - kShift, (from[i].y + anchor.y + kShift) - kShift};
  }
}

Point Moved(Point turned, Point anchor) { return {RoundAsCLng(turned.x + anchor.x), RoundAsCLng(turned.y + anchor.y)}; }

}  // namespace

Point PlaceOutlinePoint(Point outline, const OutlinePlacement& placement) {
  return Moved(Turner(placement)(outline.x, outline.y), placement.anchor);
}

namespace {

constexpr const char* kExportSetName = "qad#%hg";
constexpr const char* kTextStyle = "DIM-FONT";
constexpr const char* kFileBaseName = "\\fhg23rt59";

double Divide(double a, double b) {
  if (b == 0) Raise(ErrorNumber::DivisionByZero);
  return a / b;
}

host::Coordinates PointVariable(const host::Document& document, const std::string& name) {
  const host::Variable value = document.GetVariable(name);
  const auto* point = std::get_if<host::Coordinates>(&value);
  if (point == nullptr || point->size() < 2) Raise(ErrorNumber::TypeMismatch);
  return *point;
}

double NumberVariable(const host::Document& document, const std::string& name) {
  const host::Variable value = document.GetVariable(name);
  const auto* number = std::get_if<double>(&value);
  if (number == nullptr) Raise(ErrorNumber::TypeMismatch);
  return *number;
}

// What one generation puts into the drawing and onto the disk. Whatever is still held when it
// goes out of scope (a step failed half way) is removed, refusals ignored: the user's drawing
// keeps nothing of a failed generation.
class Temporaries {
 public:
  Temporaries() = default;
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  ~Temporaries() {
    Quietly([&] { DeleteText(); });
    Quietly([&] { DeleteReference(); });
    Quietly([&] { DeleteBlock(); });
    RemoveFile();
    if (addedSet_) Quietly([&] { addedSet_->Delete(); });
  }

  std::shared_ptr<host::Text> text;
  std::shared_ptr<host::BlockReference> reference;
  std::shared_ptr<host::Block> block;
  std::filesystem::path file;

  // The document's export set, cleared; added (and removed again at the end) when the dialog
  // has not prepared it.
  std::shared_ptr<host::SelectionSet> ExportSet(host::Document& document) {
    const auto sets = document.SelectionSets();
    std::shared_ptr<host::SelectionSet> set;
    try {
      set = sets->Item(kExportSetName);
    } catch (const RuntimeError&) {
      set = addedSet_ = sets->Add(kExportSetName);
    }
    set->Clear();
    return set;
  }

  void DeleteText() { Delete(text); }
  void DeleteReference() { Delete(reference); }
  void DeleteBlock() { Delete(block); }
  // Once: a file that is not there (the export failed) is no error.
  void RemoveFile() {
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    file.clear();
  }

 private:
  template <class Body>
  static void Quietly(Body body) {
    try {
      body();
    } catch (...) {  // the failure that brought us here is the one the user sees
    }
  }
  template <class T>
  static void Delete(std::shared_ptr<T>& object) {
    if (!object) return;
    object->Delete();
    object.reset();
  }

  std::shared_ptr<host::SelectionSet> addedSet_;
};

// The block's polylines as outline points: block units times `scale`, plus the offset.
Outline ReadBlock(const host::Block& block, double scale, double offsetX, double offsetY) {
  const long count = block.Count();
  std::vector<host::Coordinates> polylines;
  std::vector<bool> closed;
  polylines.reserve(static_cast<std::size_t>(std::max(count, 0L)));
  std::size_t points = 0;
  for (long i = 0; i < count; ++i) {
    const auto polyline = std::dynamic_pointer_cast<host::Polyline>(block.Item(i));
    if (!polyline) Raise(ErrorNumber::TypeMismatch);
    points += (polylines.emplace_back(polyline->Coordinates()).size() / 3) + 1;
    closed.push_back(polyline->Closed());
  }
  Outline outline;
  outline.points.reserve(points);
  outline.counts.reserve(polylines.size());
  const auto add = [&](const double* xyz) {
    outline.points.push_back({static_cast<std::int32_t>(RoundAsCLng(xyz[0] * scale + offsetX)),
                              static_cast<std::int32_t>(RoundAsCLng(xyz[1] * scale + offsetY))});
  };
  for (std::size_t i = 0; i < polylines.size(); ++i) {
    const host::Coordinates& xyz = polylines[i];
    const std::size_t n = xyz.size() / 3;
    for (std::size_t k = 0; k < n; ++k) add(&xyz[3 * k]);
    // A closed polyline does not repeat its first vertex; the outline does, so that the
    // closing edge gets drawn.
    const bool repeat = closed[i] && n > 1 && (xyz[0] != xyz[3 * n - 3] || xyz[1] != xyz[3 * n - 2]);
    if (repeat) add(&xyz[0]);
    outline.counts.push_back(static_cast<std::int32_t>(n + (repeat ? 1 : 0)));
  }
  return outline;
}

Outline Generate(std::string_view text, double divisor) {
  const session::SessionState& s = session::Session();
  host::Document& document = session::Doc();
  host::ModelSpace& space = session::ModelSpace();

  const host::Coordinates c = PointVariable(document, "viewctr");
  const host::Coordinates centre{c[0], c[1], c.size() > 2 ? c[2] : 0};
  const double viewHeight = NumberVariable(document, "viewsize");
  const host::Coordinates screen = PointVariable(document, "screensize");
  const double viewWidth = Divide(viewHeight * screen[0], screen[1]);

  Temporaries made;
  made.text = space.AddText(std::string(text), centre, viewHeight / 20);
  made.text->SetLayer(s.gTextLayer);
  if (s.gTextColor) made.text->SetTrueColor(*s.gTextColor);
  made.text->SetLineweight(0);
  made.text->SetStyleName(kTextStyle);
  made.text->SetScaleFactor(s.gTextScale);
  made.text->SetAlignment(host::kAlignmentMiddle);
  made.text->SetTextAlignmentPoint(centre);

  // Half the view wide.
  const host::BoundingBox box = made.text->GetBoundingBox();
  made.text->ScaleEntity(centre, Divide(viewWidth / 2, box.maxPoint[0] - box.minPoint[0]));
  made.text->Update();

  const std::string file = OutlineFileName();
  made.file = MapWindowsPath(file + ".wmf");
  const auto set = made.ExportSet(document);
  set->AddItems({made.text});
  document.Export(file, "wmf", *set);

  const double scale = Divide(divisor, made.text->Height());
  const host::Coordinates insertion{centre[0], centre[1] - viewHeight, centre[2]};
  made.reference = document.Import(file + ".wmf", insertion, scale);
  const auto blocks = document.Blocks();
  made.block = blocks->Item(blocks->Count() - 1);

  const host::BoundingBox placed = made.reference->GetBoundingBox();
  const double mx = (placed.minPoint[0] + placed.maxPoint[0]) / 2;
  const double my = (placed.minPoint[1] + placed.maxPoint[1]) / 2;
  made.DeleteText();
  made.DeleteReference();

  Outline outline = ReadBlock(*made.block, scale, insertion[0] - mx, insertion[1] - my);
  made.DeleteBlock();
  made.RemoveFile();
  return outline;
}

}  // namespace

std::string OutlineFileName() {
  // One name per process: two runs at once never share the file.
  static const std::string process = "-" + std::to_string(::getpid());
  const std::string joined = session::Session().gInstallDir + kFileBaseName + process;
  std::string reduced;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    reduced += joined[i];
    if (joined[i] == '\\' && i + 1 < joined.size() && joined[i + 1] == '\\') ++i;
  }
  return reduced;
}

bool TextOutline(std::string_view text, double divisor, Outline& outline, forms::Ui& ui, std::string_view title) {
  // A failure is shown once: the same failure again (an unwritable install folder fails on
  // every redraw) gives false without another message box, and the preview goes on without
  // the outline.
  static std::string lastShown;
  std::exception_ptr failure;
  try {
    outline = Generate(text, divisor);
    lastShown.clear();
    return true;
  } catch (const RuntimeError& error) {
    if (error.description() == lastShown) return false;
    lastShown = error.description();
    failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
  }
  forms::ReportTrapped(ui, title, failure);
  return false;
}

void DrawOutline(forms::PictureBox& picture, const Outline& outline, const OutlinePlacement& placement) {
  TurnedOutline().Draw(picture, outline, placement);
}

void TurnedOutline::Draw(forms::PictureBox& picture, const Outline& outline, const OutlinePlacement& placement) {
  // Compared bit for bit: the cached points must be the ones these values give.
  const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (turned_.size() != outline.points.size() || turned_.empty() || !same(rotation_, placement.rotation) ||
      !same(scale_, placement.scale)) {
    const Turner turn(placement);
    turned_.resize(outline.points.size());
    reach_ = 0;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
      const Point p = turn(outline.points[i].x, outline.points[i].y);
      turned_[i] = p;
      const double farther = std::max(std::fabs(p.x), std::fabs(p.y));
      reach_ = std::isfinite(farther) ? std::max(reach_, farther) : HUGE_VAL;
    }
    rotation_ = placement.rotation;
    scale_ = placement.scale;
  }
  const Point anchor = placement.anchor;
  // |turned + anchor| rounds to at most reach + |anchor| rounded, so below the bound every point
  // is, and the points go straight into the picture; otherwise (or for an anchor that is no
  // number) each point is checked first, and CLng raises its overflow error at the first one out
  // of range.
  if (reach_ + std::max(std::fabs(anchor.x), std::fabs(anchor.y)) < kLongBound) {
    picture.PolylinesInPlace(turned_.size(), outline.counts,
                             [&](std::span<Point> placed) { MoveAll(turned_, anchor, placed); });
    return;
  }
  std::vector<Point> placed(turned_.size());
  for (std::size_t i = 0; i < turned_.size(); ++i) placed[i] = Moved(turned_[i], anchor);
  picture.Polylines(placed, outline.counts);
}

}  // namespace bexel::preview
