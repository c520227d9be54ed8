#pragma once
// The entity kinds the host models, and the visitor the DXF writer and the reader's checks use.
#include <optional>
#include <string>
#include <vector>

#include "host/embedded/entity.h"

namespace bexel::host::embedded {

struct LineData {
  Point3 start, end;
};

struct PolylineData {
  std::vector<Point3> vertices;  // z unused; the elevation is 0
  double constantWidth = 0;
  bool closed = false;
};

struct DimensionData {
  bool aligned = false;
  Point3 ext1, ext2;
  Point3 dimLinePoint;  // on the dimension line, level with ext2
  double rotation = 0;  // rotated dimensions; aligned ones follow ext1 -> ext2
  std::string style = "Standard";
  std::optional<double> scale;        // overrides the style's DIMSCALE
  std::optional<double> linearScale;  // overrides the style's DIMLFAC (1)
  std::optional<Point3> textPosition;
};

struct TextData {
  std::string text;
  Point3 insertion;       // start of the baseline (left aligned texts)
  Point3 alignmentPoint;  // other alignments
  double height = 1;
  double widthFactor = 1;
  double rotation = 0;
  std::string style = "Standard";
  int alignment = kAlignmentLeft;
  std::optional<TrueColor> trueColor;
};

// The content of a single-line text as given, or a refusal: a line break, or bytes that are no
// UTF-8. Every other text can be saved in any code page.
const std::string& CheckTextString(const std::string& text);
// A text's turn in [0, 2π) for any finite angle, or a refusal for one that is not finite.
double TextRotation(double radians);

struct PointData {
  Point3 position;
};

struct BlockReferenceData {
  std::string name;
  Point3 insertion;
  double xScale = 1, yScale = 1, zScale = 1;
  double rotation = 0;
};

class LineImpl;
class PolylineImpl;
class ImportedPolylineImpl;
class DimensionEntity;
class TextImpl;
class PointImpl;
class BlockReferenceImpl;
class ForeignEntity;

class EntityVisitor {
 public:
  virtual ~EntityVisitor();
  virtual void Visit(const LineImpl& line) = 0;
  virtual void Visit(const PolylineImpl& polyline) = 0;
  virtual void Visit(const ImportedPolylineImpl& polyline) = 0;
  virtual void Visit(const DimensionEntity& dimension) = 0;
  virtual void Visit(const TextImpl& text) = 0;
  virtual void Visit(const PointImpl& point) = 0;
  virtual void Visit(const BlockReferenceImpl& reference) = 0;
  virtual void Visit(const ForeignEntity& entity) = 0;
};

class LineImpl final : public EntityImpl<host::Line> {
 public:
  LineImpl(Drawing& drawing, LineData value) : EntityImpl(drawing), data(value) {}
  LineData data;
  std::string ObjectName() const override { return "AcDbLine"; }
  Coordinates StartPoint() const override;
  Coordinates EndPoint() const override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

class PolylineImpl final : public EntityImpl<host::LightWeightPolyline> {
 public:
  PolylineImpl(Drawing& drawing, PolylineData value) : EntityImpl(drawing), data(std::move(value)) {}
  PolylineData data;
  std::string ObjectName() const override { return "AcDbPolyline"; }
  host::Coordinates Coordinates() const override;
  double ConstantWidth() const override;
  void SetConstantWidth(double width) override;
  bool Closed() const override;
  void SetClosed(bool closed) override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

// A polyline of a metafile import: three values per vertex. Saved as a light-weight polyline.
class ImportedPolylineImpl final : public EntityImpl<host::Polyline> {
 public:
  ImportedPolylineImpl(Drawing& drawing, PolylineData value) : EntityImpl(drawing), data(std::move(value)) {}
  PolylineData data;
  std::string ObjectName() const override { return "AcDb2dPolyline"; }
  host::Coordinates Coordinates() const override;
  bool Closed() const override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

// The common state of rotated and aligned dimensions, seen by the writer.
class DimensionEntity {
 public:
  virtual ~DimensionEntity();
  virtual const DimensionData& Data() const = 0;
  virtual const DrawingEntity& AsDrawingEntity() const = 0;
};

template <class I>
class DimensionImpl : public EntityImpl<I>, public DimensionEntity {
 public:
  DimensionImpl(Drawing& drawing, DimensionData value) : EntityImpl<I>(drawing), data(std::move(value)) {}
  DimensionData data;
  std::string ObjectName() const override;
  std::string StyleName() const override;
  void SetStyleName(const std::string& style) override;
  double ScaleFactor() const override;
  void SetScaleFactor(double scale) override;
  double LinearScaleFactor() const override;
  void SetLinearScaleFactor(double factor) override;
  host::Coordinates TextPosition() const override;
  void SetTextPosition(const host::Coordinates& point) override;
  host::Coordinates ExtLine1Point() const override;
  host::Coordinates ExtLine2Point() const override;
  host::Coordinates DimLinePoint() const override;
  double Measurement() const override;

  const DimensionData& Data() const override { return data; }
  const DrawingEntity& AsDrawingEntity() const override { return *this; }
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

class DimRotatedImpl final : public DimensionImpl<host::DimRotated> {
 public:
  using DimensionImpl::DimensionImpl;
  double Rotation() const override;
};

class DimAlignedImpl final : public DimensionImpl<host::DimAligned> {
 public:
  using DimensionImpl::DimensionImpl;
};

class TextImpl final : public EntityImpl<host::Text> {
 public:
  TextImpl(Drawing& drawing, TextData value) : EntityImpl(drawing), data(std::move(value)) {}
  TextData data;
  std::string ObjectName() const override { return "AcDbText"; }
  std::string TextString() const override;
  void SetTextString(const std::string& text) override;
  double Height() const override;
  void SetHeight(double height) override;
  double ScaleFactor() const override;
  void SetScaleFactor(double factor) override;
  double Rotation() const override;
  void SetRotation(double radians) override;
  std::string StyleName() const override;
  void SetStyleName(const std::string& style) override;
  int Alignment() const override;
  void SetAlignment(int alignment) override;
  host::Coordinates InsertionPoint() const override;
  host::Coordinates TextAlignmentPoint() const override;
  void SetTextAlignmentPoint(const host::Coordinates& point) override;
  std::optional<host::TrueColor> TrueColor() const override;
  void SetTrueColor(const host::TrueColor& color) override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

class PointImpl final : public EntityImpl<host::PointEntity> {
 public:
  PointImpl(Drawing& drawing, PointData value) : EntityImpl(drawing), data(value) {}
  PointData data;
  std::string ObjectName() const override { return "AcDbPoint"; }
  host::Coordinates Coordinates() const override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

class BlockReferenceImpl final : public EntityImpl<host::BlockReference> {
 public:
  BlockReferenceImpl(Drawing& drawing, BlockReferenceData value) : EntityImpl(drawing), data(std::move(value)) {}
  BlockReferenceData data;
  std::string ObjectName() const override { return "AcDbBlockReference"; }
  std::string Name() const override;
  host::Coordinates InsertionPoint() const override;
  double XScaleFactor() const override;
  double YScaleFactor() const override;
  double ZScaleFactor() const override;
  double Rotation() const override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;
  // The box of the extent points, without gathering them all first.
  BoundingBox GetBoundingBox() const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

// An entity of a kind the host does not model, kept as the tags it was read with. Its shared
// properties can be changed; the writer patches them into the tags.
class ForeignEntity final : public EntityImpl<host::Entity> {
 public:
  ForeignEntity(Drawing& drawing, std::string type, Tags tags);
  std::string type;           // "CIRCLE", ...
  Tags tags;                  // without the "0" tag
  CommonProperties original;  // as read; the writer patches what changed
  std::string ObjectName() const override;
  void Accept(EntityVisitor& visitor) const override { visitor.Visit(*this); }
  void ExtentPoints(std::vector<Point3>& points) const override;

 protected:
  void ScaleBy(const Point3& base, double factor) override;
};

}  // namespace bexel::host::embedded
