#pragma once
// The common part of every entity of the drawing model: handle, owner block, the properties
// all entities share, and the checks that refuse calls on a deleted entity.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dxf/tags.h"
#include "host/embedded/point3.h"
#include "host/embedded/shared_name.h"
#include "host/interfaces/entities.h"

namespace bexel::host::embedded {

// The model keeps tags and handles in the file's own form.
using dxf::Handle;
using dxf::Tag;
using dxf::Tags;

class BlockImpl;
class Drawing;
class EntityVisitor;

// The extended data of one application (strings only).
struct XData {
  std::string app;
  std::vector<std::string> texts;
  friend bool operator==(const XData&, const XData&) = default;
};

// The extended data of an entity, in file order. Most entities have none: they keep no list.
class XDataList {
 public:
  XDataList() = default;
  XDataList(const XDataList& other) { *this = other; }
  XDataList& operator=(const XDataList& other) {
    if (this != &other) list_ = other.list_ ? std::make_unique<std::vector<XData>>(*other.list_) : nullptr;
    return *this;
  }
  XDataList(XDataList&&) noexcept = default;
  XDataList& operator=(XDataList&&) noexcept = default;
  ~XDataList() = default;

  const std::vector<XData>& items() const;
  std::vector<XData>& items();  // the list, made when there is none
  friend bool operator==(const XDataList& a, const XDataList& b) { return a.items() == b.items(); }

 private:
  std::unique_ptr<std::vector<XData>> list_;
};

// The names shared by the entities that have no layer or linetype of their own.
const SharedName& LayerZero();        // "0"
const SharedName& LinetypeByLayer();  // "ByLayer"

struct CommonProperties {
  SharedName layer = LayerZero();
  SharedName linetype = LinetypeByLayer();
  int color = kColorByLayer;
  int lineweight = kLineweightByLayer;
  XDataList xdata;
  friend bool operator==(const CommonProperties&, const CommonProperties&) = default;
};

class DrawingEntity : public std::enable_shared_from_this<DrawingEntity> {
 public:
  explicit DrawingEntity(Drawing& drawing) : drawing_(&drawing) {}
  virtual ~DrawingEntity();
  DrawingEntity(const DrawingEntity&) = delete;
  DrawingEntity& operator=(const DrawingEntity&) = delete;

  Handle handle = 0;
  CommonProperties common;

  // The entity as the host hands it out (sharing ownership with this object).
  virtual std::shared_ptr<host::Entity> Share() = 0;
  virtual void Accept(EntityVisitor& visitor) const = 0;
  // Points whose box is the entity's bounding box; refused for entities the host cannot measure.
  virtual void ExtentPoints(std::vector<Point3>& points) const = 0;

  bool Alive() const { return drawing_ != nullptr && owner_ != nullptr; }
  Drawing& drawing() const;  // refused ("对象已被删除") when the entity is gone
  BlockImpl* owner() const { return owner_; }

  // Called by the owning block and the drawing.
  void AttachTo(BlockImpl* owner) { owner_ = owner; }
  void Detach() { owner_ = nullptr; }
  void Orphan() { drawing_ = nullptr; }

 protected:
  void CheckAlive() const;
  // Called after a property changed: the drawing's revision goes up.
  void NoteChange() const;
  void EraseFromOwner();
  SharedName CheckedLayer(const std::string& name) const;
  SharedName CheckedLinetype(const std::string& name) const;

 private:
  Drawing* drawing_;
  BlockImpl* owner_ = nullptr;
};

// The application's texts in `xdata`, and `xdata` with them replaced (registering the
// application in the drawing).
std::vector<std::string> FindXData(const std::vector<XData>& xdata, const std::string& app);
void ReplaceXData(Drawing& drawing, std::vector<XData>& xdata, const std::string& app,
                  const std::vector<std::string>& texts);

// Validation of the shared properties, used by every entity kind.
int CheckColor(int color);
int CheckLineweight(int lineweight);
BoundingBox BoxOf(const std::vector<Point3>& points);

// The box of points given one at a time: what BoxOf gives for the same points in the same order.
class PointBox {
 public:
  void Add(const Point3& p) {
    if (empty_) loX_ = hiX_ = p.x, loY_ = hiY_ = p.y, loZ_ = hiZ_ = p.z, empty_ = false;
    loX_ = std::min(loX_, p.x), loY_ = std::min(loY_, p.y), loZ_ = std::min(loZ_, p.z);
    hiX_ = std::max(hiX_, p.x), hiY_ = std::max(hiY_, p.y), hiZ_ = std::max(hiZ_, p.z);
  }
  // Refused when no point was given.
  BoundingBox Box() const {
    if (empty_) RefuseEmpty();
    return {{loX_, loY_, loZ_}, {hiX_, hiY_, hiZ_}};
  }

 private:
  [[noreturn]] static void RefuseEmpty();

  bool empty_ = true;
  double loX_ = 0, loY_ = 0, loZ_ = 0, hiX_ = 0, hiY_ = 0, hiZ_ = 0;
};

// The host interface `I` implemented over DrawingEntity: the shared properties and methods.
template <class I>
class EntityImpl : public I, public DrawingEntity {
 public:
  using DrawingEntity::DrawingEntity;

  std::shared_ptr<host::Entity> Share() override {
    return std::shared_ptr<host::Entity>(shared_from_this(), static_cast<I*>(this));
  }

  std::string Layer() const override {
    CheckAlive();
    return common.layer.str();
  }
  void SetLayer(const std::string& layer) override {
    common.layer = CheckedLayer(layer);
    NoteChange();
  }
  int Color() const override {
    CheckAlive();
    return common.color;
  }
  void SetColor(int color) override {
    CheckAlive();
    common.color = CheckColor(color);
    NoteChange();
  }
  std::string Linetype() const override {
    CheckAlive();
    return common.linetype.str();
  }
  void SetLinetype(const std::string& linetype) override {
    common.linetype = CheckedLinetype(linetype);
    NoteChange();
  }
  int Lineweight() const override {
    CheckAlive();
    return common.lineweight;
  }
  void SetLineweight(int lineweight) override {
    CheckAlive();
    common.lineweight = CheckLineweight(lineweight);
    NoteChange();
  }

  std::vector<std::string> GetXData(const std::string& appName) const override {
    CheckAlive();
    return FindXData(common.xdata.items(), appName);
  }
  void SetXData(const std::string& appName, const std::vector<std::string>& texts) override {
    ReplaceXData(drawing(), common.xdata.items(), appName, texts);
    NoteChange();
  }

  void Delete() override {
    CheckAlive();
    EraseFromOwner();
  }
  void Update() override { CheckAlive(); }
  BoundingBox GetBoundingBox() const override {
    CheckAlive();
    std::vector<Point3> points;
    ExtentPoints(points);
    return BoxOf(points);
  }
  void ScaleEntity(const Coordinates& basePoint, double scaleFactor) override {
    CheckAlive();
    Point3 base = ToPoint(basePoint);
    ScaleBy(base, CheckPositive(scaleFactor, "比例因子"));
    NoteChange();
  }

 protected:
  virtual void ScaleBy(const Point3& base, double factor) = 0;
};

}  // namespace bexel::host::embedded
