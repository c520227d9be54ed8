#pragma once
// Entities of a drawing. Every call on an entity that was deleted is refused; a property the
// host refuses throws a RuntimeError whose description says why, and leaves the properties
// set before it in place.
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces/values.h"

namespace bexel::host {

class Entity {
 public:
  virtual ~Entity();

  // The host's class name of the entity ("AcDbLine", "AcDbText", ...).
  virtual std::string ObjectName() const = 0;

  virtual std::string Layer() const = 0;
  virtual void SetLayer(const std::string& layer) = 0;
  virtual int Color() const = 0;  // colour index, 256 = by layer
  virtual void SetColor(int color) = 0;
  virtual std::string Linetype() const = 0;
  virtual void SetLinetype(const std::string& linetype) = 0;
  virtual int Lineweight() const = 0;  // -1 = by layer
  virtual void SetLineweight(int lineweight) = 0;

  virtual void Delete() = 0;
  virtual void Update() = 0;
  virtual BoundingBox GetBoundingBox() const = 0;
  virtual void ScaleEntity(const Coordinates& basePoint, double scaleFactor) = 0;
  // The extended data an application keeps on the entity, as texts; empty when it has none.
  virtual std::vector<std::string> GetXData(const std::string& appName) const = 0;
  // Replaces the application's extended data (no texts: removes it). The drawing registers the
  // application's name; "ACAD" and a name that is empty or holds a control character are refused.
  virtual void SetXData(const std::string& appName, const std::vector<std::string>& texts) = 0;
};

class Line : public Entity {
 public:
  virtual Coordinates StartPoint() const = 0;
  virtual Coordinates EndPoint() const = 0;
};

class LightWeightPolyline : public Entity {
 public:
  virtual host::Coordinates Coordinates() const = 0;  // x1, y1, x2, y2, ...
  virtual double ConstantWidth() const = 0;
  virtual void SetConstantWidth(double width) = 0;
  virtual bool Closed() const = 0;
  virtual void SetClosed(bool closed) = 0;
};

// A 2D polyline of the older kind, as a metafile import makes them.
class Polyline : public Entity {
 public:
  virtual host::Coordinates Coordinates() const = 0;  // x1, y1, z1, x2, y2, z2, ...
  virtual bool Closed() const = 0;
};

// Linear dimensions.
class Dimension : public Entity {
 public:
  virtual std::string StyleName() const = 0;
  virtual void SetStyleName(const std::string& style) = 0;
  // The dimension's own overall scale (its dimension style's scale until one is set).
  virtual double ScaleFactor() const = 0;
  virtual void SetScaleFactor(double scale) = 0;
  // The factor the measured length is multiplied by for the text (1 until one is set): a
  // detail drawn k times its size is dimensioned with 1/k.
  virtual double LinearScaleFactor() const = 0;
  virtual void SetLinearScaleFactor(double factor) = 0;
  // Where the measurement text stands: the point that was set, or the one the host works out.
  virtual host::Coordinates TextPosition() const = 0;
  virtual void SetTextPosition(const host::Coordinates& point) = 0;

  virtual host::Coordinates ExtLine1Point() const = 0;
  virtual host::Coordinates ExtLine2Point() const = 0;
  // The end of the dimension line on the side of the second extension line.
  virtual host::Coordinates DimLinePoint() const = 0;
  virtual double Measurement() const = 0;
};

class DimRotated : public Dimension {
 public:
  virtual double Rotation() const = 0;  // radians
};

class DimAligned : public Dimension {};

// A point entity (named so that it does not read as a geometric point).
class PointEntity : public Entity {
 public:
  virtual host::Coordinates Coordinates() const = 0;
};

// Alignment values of a text.
enum TextAlignment : int {
  kAlignmentLeft = 0,
  kAlignmentCenter = 1,
  kAlignmentRight = 2,
  kAlignmentAligned = 3,
  kAlignmentMiddle = 4,
  kAlignmentFit = 5,
  kAlignmentTopLeft = 6,
  kAlignmentBottomRight = 14,
};

class Text : public Entity {
 public:
  virtual std::string TextString() const = 0;
  virtual void SetTextString(const std::string& text) = 0;
  virtual double Height() const = 0;
  virtual void SetHeight(double height) = 0;
  virtual double ScaleFactor() const = 0;  // width factor
  virtual void SetScaleFactor(double factor) = 0;
  virtual double Rotation() const = 0;  // radians, in [0, 2π)
  // Turns the text about its alignment point (the insertion point of a left aligned text).
  // Any finite angle is taken and kept as its turn in [0, 2π).
  virtual void SetRotation(double radians) = 0;
  virtual std::string StyleName() const = 0;
  virtual void SetStyleName(const std::string& style) = 0;
  virtual int Alignment() const = 0;
  virtual void SetAlignment(int alignment) = 0;
  virtual host::Coordinates InsertionPoint() const = 0;
  // The alignment point; refused while the text is left aligned.
  virtual host::Coordinates TextAlignmentPoint() const = 0;
  virtual void SetTextAlignmentPoint(const host::Coordinates& point) = 0;
  // The true colour, when one was given.
  virtual std::optional<host::TrueColor> TrueColor() const = 0;
  virtual void SetTrueColor(const host::TrueColor& color) = 0;
};

class BlockReference : public Entity {
 public:
  virtual std::string Name() const = 0;
  virtual host::Coordinates InsertionPoint() const = 0;
  virtual double XScaleFactor() const = 0;
  virtual double YScaleFactor() const = 0;
  virtual double ZScaleFactor() const = 0;
  virtual double Rotation() const = 0;  // radians
};

}  // namespace bexel::host
