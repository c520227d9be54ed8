// Lines, polylines, points, block references and foreign entities.
#include <algorithm>
#include <cmath>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

EntityVisitor::~EntityVisitor() = default;

Coordinates LineImpl::StartPoint() const {
  // Every public getter and setter starts with CheckAlive, so a deleted entity refuses instead of
  // answering from stale data.
  CheckAlive();
  return ToCoordinates(data.start);
}
Coordinates LineImpl::EndPoint() const {
  CheckAlive();
  return ToCoordinates(data.end);
}
// ExtentPoints skips CheckAlive: GetBoundingBox checks before calling it, and ForEachPlacedPoint
// calls it on the entities of a referenced block.
void LineImpl::ExtentPoints(std::vector<Point3>& points) const {
  points.push_back(data.start);
  points.push_back(data.end);
}
void LineImpl::ScaleBy(const Point3& base, double factor) {
  data.start = ScaleAbout(data.start, base, factor);
  data.end = ScaleAbout(data.end, base, factor);
}

host::Coordinates PolylineImpl::Coordinates() const {
  CheckAlive();
  host::Coordinates values;
  // Two values per vertex, x then y, with z left out. For example, vertices (1,2,0) and (3,4,0)
  // give {1,2,3,4}.
  values.reserve(data.vertices.size() * 2);
  for (const Point3& p : data.vertices) {
    values.push_back(p.x);
    values.push_back(p.y);
  }
  return values;
}
double PolylineImpl::ConstantWidth() const {
  CheckAlive();
  return data.constantWidth;
}
void PolylineImpl::SetConstantWidth(double width) {
  CheckAlive();
  if (!std::isfinite(width) || width < 0) Refuse("线宽无效：全局宽度不能为负");
  data.constantWidth = width;
  NoteChange();
}
bool PolylineImpl::Closed() const {
  CheckAlive();
  return data.closed;
}
void PolylineImpl::SetClosed(bool closed) {
  CheckAlive();
  data.closed = closed;
  NoteChange();
}
void PolylineImpl::ExtentPoints(std::vector<Point3>& points) const {
  points.insert(points.end(), data.vertices.begin(), data.vertices.end());
}
void PolylineImpl::ScaleBy(const Point3& base, double factor) {
  for (Point3& p : data.vertices) {
    // Each vertex is scaled at the base's height and then its z is set to 0, so the polyline stays
    // flat whatever base.z is. The constant width is scaled by the same factor.
    Point3 q = ScaleAbout({p.x, p.y, base.z}, base, factor);
    p = {q.x, q.y, 0};
  }
  data.constantWidth *= factor;
}

host::Coordinates ImportedPolylineImpl::Coordinates() const {
  CheckAlive();
  // Three values per vertex, x, y and z, written through a pointer into a vector sized in advance.
  host::Coordinates values(data.vertices.size() * 3);
  double* to = values.data();
  for (const Point3& p : data.vertices) *to++ = p.x, *to++ = p.y, *to++ = p.z;
  return values;
}
bool ImportedPolylineImpl::Closed() const {
  CheckAlive();
  return data.closed;
}
void ImportedPolylineImpl::ExtentPoints(std::vector<Point3>& points) const {
  points.insert(points.end(), data.vertices.begin(), data.vertices.end());
}
void ImportedPolylineImpl::ScaleBy(const Point3& base, double factor) {
  for (Point3& p : data.vertices) p = ScaleAbout(p, base, factor);
}

host::Coordinates PointImpl::Coordinates() const {
  CheckAlive();
  return ToCoordinates(data.position);
}
void PointImpl::ExtentPoints(std::vector<Point3>& points) const { points.push_back(data.position); }
void PointImpl::ScaleBy(const Point3& base, double factor) { data.position = ScaleAbout(data.position, base, factor); }

std::string BlockReferenceImpl::Name() const {
  CheckAlive();
  return data.name;
}
host::Coordinates BlockReferenceImpl::InsertionPoint() const {
  CheckAlive();
  return ToCoordinates(data.insertion);
}
double BlockReferenceImpl::XScaleFactor() const {
  CheckAlive();
  return data.xScale;
}
double BlockReferenceImpl::YScaleFactor() const {
  CheckAlive();
  return data.yScale;
}
double BlockReferenceImpl::ZScaleFactor() const {
  CheckAlive();
  return data.zScale;
}
double BlockReferenceImpl::Rotation() const {
  CheckAlive();
  return data.rotation;
}
namespace {

// The blocks whose references are being measured, outermost first. A drawing made elsewhere may
// hold a block that refers to itself; its extent is refused instead of followed for ever.
thread_local std::vector<const BlockImpl*> tMeasuring;

class Measuring {
 public:
  // Refuses a block that is already on this thread's stack. So a block that references itself, or
  // A that references B that references A, is refused instead of recursing forever.
  explicit Measuring(const BlockImpl& block) {
    if (std::find(tMeasuring.begin(), tMeasuring.end(), &block) != tMeasuring.end()) {
      Refuse("块“" + block.Name() + "”引用了自身，无法计算范围");
    }
    tMeasuring.push_back(&block);
  }
  // Pops on every exit, including a refusal thrown from a deeper reference. If the constructor
  // refuses, nothing was pushed and no destructor runs.
  ~Measuring() { tMeasuring.pop_back(); }
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;
};

// Calls `use` with the extent points of the referenced block's entities, placed as the
// reference places them. Nothing for a block that is gone.
template <class Use>
void ForEachPlacedPoint(const Drawing& drawing, const BlockReferenceData& data, Use use) {
  std::shared_ptr<BlockImpl> block = drawing.FindBlock(data.name);
  if (!block) return;
  Measuring measuring(*block);
  const Point3 base = block->basePoint;
  // The rotation is taken in radians, as std::cos and std::sin expect.
  const double c = std::cos(data.rotation), s = std::sin(data.rotation);
  std::vector<Point3> local;
  for (const auto& entity : block->Entities()) {
    local.clear();
    // A nested block reference reaches ForEachPlacedPoint again through its own ExtentPoints; that
    // is where Measuring catches cycles.
    entity->ExtentPoints(local);
    for (const Point3& p : local) {
      // Each point is taken relative to the block's base point, scaled per axis, rotated in XY and
      // moved to the insertion point. Z is scaled but not rotated. Example: base (0,0,0), point
      // (1,0,0), xScale 2, rotation π/2, insertion (10,0,0). Then x=2, y=0, and the result is
      // (10+0·2−1·0, 0+1·2+0·0, 0) = (10,2,0).
      double x = (p.x - base.x) * data.xScale, y = (p.y - base.y) * data.yScale;
      use(Point3{data.insertion.x + c * x - s * y, data.insertion.y + s * x + c * y,
                 data.insertion.z + (p.z - base.z) * data.zScale});
    }
  }
}

}  // namespace

void BlockReferenceImpl::ExtentPoints(std::vector<Point3>& points) const {
  // drawing() refuses for a deleted reference, so this needs no separate CheckAlive.
  ForEachPlacedPoint(drawing(), data, [&](const Point3& p) { points.push_back(p); });
}
// Feeds the placed points straight into a PointBox instead of collecting them. A missing or empty
// block gives no point, so Box refuses.
BoundingBox BlockReferenceImpl::GetBoundingBox() const {
  CheckAlive();
  PointBox box;
  ForEachPlacedPoint(drawing(), data, [&](const Point3& p) { box.Add(p); });
  return box.Box();
}
void BlockReferenceImpl::ScaleBy(const Point3& base, double factor) {
  data.insertion = ScaleAbout(data.insertion, base, factor);
  // All three scale factors grow with the factor, so the block's content scales along with the
  // insertion point; the rotation stays as it is.
  data.xScale *= factor;
  data.yScale *= factor;
  data.zScale *= factor;
}

ForeignEntity::ForeignEntity(Drawing& drawing, std::string type_, Tags tags_)
    : EntityImpl(drawing), type(std::move(type_)), tags(std::move(tags_)) {}

// The last subclass marker (code 100) in file order wins. Without any marker the name is
// AcDbEntity.
std::string ForeignEntity::ObjectName() const {
  CheckAlive();
  std::string name = "AcDbEntity";
  for (const Tag& tag : tags) {
    if (tag.code == 100) name = tag.value;
  }
  return name;
}
void ForeignEntity::ExtentPoints(std::vector<Point3>&) const {}  // not measured
void ForeignEntity::ScaleBy(const Point3&, double) { Refuse("此类对象不支持缩放"); }

}  // namespace bexel::host::embedded
