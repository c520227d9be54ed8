/*
 * Holds the out-of-line parts of DrawingEntity and the helpers that every entity kind shares.
 * These are the alive check behind accessors, change notice to the drawing, and layer and linetype
 * names checked through the drawing. They also cover per-application extended data and the checks
 * for color and lineweight. An entity is alive only while it has both a drawing and an owner
 * block, so Detach or Orphan makes every checked call refuse.
 */
#include "host/embedded/entity.h"

#include <algorithm>
#include <array>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_records.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

DrawingEntity::~DrawingEntity() = default;

Drawing& DrawingEntity::drawing() const {
  CheckAlive();
  return *drawing_;
}

void DrawingEntity::CheckAlive() const {
  if (!Alive()) Refuse("对象已被删除");
}

void DrawingEntity::NoteChange() const {
  // This does not go through CheckAlive: a detached entity still notifies its drawing, and only an
  // orphaned one skips it.
  if (drawing_ != nullptr) drawing_->NoteChange();
}

void DrawingEntity::EraseFromOwner() {
  BlockImpl* owner = owner_;
  owner->Remove(*this);
}

SharedName DrawingEntity::CheckedLayer(const std::string& name) const {
  Drawing& d = drawing();
  return d.Shared(d.CheckLayer(name));
}
SharedName DrawingEntity::CheckedLinetype(const std::string& name) const {
  Drawing& d = drawing();
  return d.Shared(d.CheckLinetype(name));
}

const std::vector<XData>& XDataList::items() const {
  static const std::vector<XData> kNone;
  // A shared empty list answers reads, so reading never allocates a list for an entity without
  // extended data.
  return list_ ? *list_ : kNone;
}

std::vector<XData>& XDataList::items() {
  if (!list_) list_ = std::make_unique<std::vector<XData>>();
  return *list_;
}

const SharedName& LayerZero() {
  static const SharedName kName("0");
  return kName;
}

const SharedName& LinetypeByLayer() {
  static const SharedName kName("ByLayer");
  return kName;
}

std::vector<std::string> FindXData(const std::vector<XData>& xdata, const std::string& app) {
  const std::string upper = UpperAscii(app);
  for (const XData& group : xdata) {
    if (UpperAscii(group.app) == upper) return group.texts;
  }
  return {};
}

void ReplaceXData(Drawing& drawing, std::vector<XData>& xdata, const std::string& app,
                  const std::vector<std::string>& texts) {
  const std::string upper = UpperAscii(app);
  // Empty names, names with a control character below 0x20, and "ACAD" in any case are refused
  // before xdata changes.
  const bool control = std::any_of(app.begin(), app.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (app.empty() || control || upper == "ACAD") Refuse("应用程序名“" + app + "”无效");
  // Groups match without regard to ASCII case, so "myapp" replaces a group stored as "MyApp".
  // Empty texts leave the group deleted.
  std::erase_if(xdata, [&](const XData& group) { return UpperAscii(group.app) == upper; });
  if (texts.empty()) return;
  const SymbolTable* apps = drawing.Table("APPID");
  const bool registered =
      apps != nullptr && std::any_of(apps->records.begin(), apps->records.end(),
                                     [&](const TableRecord& r) { return UpperAscii(r.name) == upper; });
  // The first group of an application that is not in the APPID table calls AddAppId, so the name
  // is in the table the file is written from.
  if (!registered) AddAppId(drawing, app);
  xdata.push_back({app, texts});
}

int CheckColor(int color) {
  if (color < 0 || color > 256) Refuse("颜色值无效：颜色索引必须在 0 到 256 之间");
  return color;
}

int CheckLineweight(int lineweight) {
  // Only these exact values pass: 25 is accepted, while 24 is refused.
  static constexpr std::array<int, 27> kValid = {-3, -2, -1, 0,  5,  9,  13,  15,  18,  20,  25,  30,  35, 40,
                                                 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  if (std::find(kValid.begin(), kValid.end(), lineweight) == kValid.end()) Refuse("线宽值无效");
  return lineweight;
}

BoundingBox BoxOf(const std::vector<Point3>& points) {
  PointBox box;
  for (const Point3& p : points) box.Add(p);
  return box.Box();
}

void PointBox::RefuseEmpty() { Refuse("对象没有范围"); }

}  // namespace bexel::host::embedded
