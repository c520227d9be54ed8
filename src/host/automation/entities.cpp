/*
 * Wraps host drawing entities as the entity interfaces, reading and writing each property by its
 * member name on the entity's Dispatch. Holder keeps the Dispatch and the typed getters.
 * EntityOver joins Holder to an interface and implements the members shared by every entity kind,
 * and each final class adds the members of one kind. WrapEntity picks the class from the object's
 * ObjectName, and DispatchOf gets back from an interface to the Dispatch by casting to Holder.
 */
#include "host/automation/entities.h"

#include <string>
#include <utility>

#include "common/error.h"

namespace bexel::host::automation {
namespace {

// What every entity shares, over the object's dispatch interface.
class Holder {
 public:
  // The virtual destructor makes Holder polymorphic, which DispatchOf's cross-cast from an entity
  // interface to Holder requires.
  virtual ~Holder() = default;
  const Dispatch& object() const { return object_; }

 protected:
  explicit Holder(Dispatch object) : object_(std::move(object)) {}
  // Each getter coerces whatever the host returns through the variant conversions, so a value of
  // the wrong kind raises a type-mismatch or overflow error.
  std::string String(const char* name) const { return ToString(*object_.Get(name).get()); }
  double Number(const char* name) const { return ToDouble(*object_.Get(name).get()); }
  bool Flag(const char* name) const { return ToBool(*object_.Get(name).get()); }
  Coordinates Point(const char* name) const { return ToCoordinates(*object_.Get(name).get()); }

  Dispatch object_;
};

// Inheriting both the interface and Holder lets one object serve interface callers and still give
// up its Dispatch through DispatchOf.
template <class Interface>
class EntityOver : public Interface, public Holder {
 public:
  explicit EntityOver(Dispatch object) : Holder(std::move(object)) {}

  std::string ObjectName() const override { return String("ObjectName"); }
  std::string Layer() const override { return String("Layer"); }
  void SetLayer(const std::string& layer) override { object_.Put("Layer", FromString(layer)); }
  // Color is read as a 32-bit integer and narrowed to int.
  int Color() const override { return static_cast<int>(ToLong(*object_.Get("Color").get())); }
  void SetColor(int color) override { object_.Put("Color", FromLong(color)); }
  std::string Linetype() const override { return String("Linetype"); }
  void SetLinetype(const std::string& linetype) override { object_.Put("Linetype", FromString(linetype)); }
  int Lineweight() const override { return static_cast<int>(ToLong(*object_.Get("Lineweight").get())); }
  void SetLineweight(int lineweight) override { object_.Put("Lineweight", FromLong(lineweight)); }
  // Delete and Update are plain method calls with no arguments.
  void Delete() override { object_.Call("Delete"); }
  void Update() override { object_.Call("Update"); }
  BoundingBox GetBoundingBox() const override {
    // The two corners come back through by-reference arguments.
    Variant minPoint;
    Variant maxPoint;
    std::vector<Variant> corners(2);
    V_VT(corners[0].get()) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(corners[0].get()) = minPoint.get();
    V_VT(corners[1].get()) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(corners[1].get()) = maxPoint.get();
    object_.Call("GetBoundingBox", std::move(corners));
    // Each corner comes back as a coordinate array, for example {0, 0, 0} and {10, 5, 0}.
    return {ToCoordinates(*minPoint.get()), ToCoordinates(*maxPoint.get())};
  }
  void ScaleEntity(const Coordinates& basePoint, double scaleFactor) override {
    // The base point is passed as a double array and the factor as a double, in that order.
    object_.Call("ScaleEntity", Arguments(FromCoordinates(basePoint), FromDouble(scaleFactor)));
  }
  std::vector<std::string> GetXData(const std::string& appName) const override {
    // Argument 0 is the application name; arguments 1 and 2 are by-reference slots through which
    // the host fills types and values.
    Variant types;
    Variant values;
    std::vector<Variant> arguments;
    arguments.push_back(FromString(appName));
    arguments.emplace_back();
    V_VT(arguments[1].get()) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(arguments[1].get()) = types.get();
    arguments.emplace_back();
    V_VT(arguments[2].get()) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(arguments[2].get()) = values.get();
    object_.Call("GetXData", std::move(arguments));
    // When the host leaves values empty, the result is an empty list instead of a type mismatch
    // from ToStrings.
    if (V_VT(values.get()) == VT_EMPTY) return {};
    // Example: values {app, "a", "b"} become {"a", "b"} after the first entry is dropped.
    std::vector<std::string> texts = ToStrings(*values.get());
    if (!texts.empty()) texts.erase(texts.begin());  // the application's name comes first
    return texts;
  }
  void SetXData(const std::string& appName, const std::vector<std::string>& texts) override {
    // The codes run parallel to the values, with 1001 paired with the application name and 1000
    // with each text. Example: texts {"a", "b"} give codes {1001, 1000, 1000} and values {app,
    // "a", "b"}.
    std::vector<short> codes{1001};
    std::vector<std::string> values{appName};
    for (const std::string& text : texts) {
      codes.push_back(1000);
      values.push_back(text);
    }
    // The codes are copied into a zero-based array of 16-bit integers, matching the VT_I2 tag set
    // below.
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_I2, 0, static_cast<ULONG>(codes.size()));
    for (LONG i = 0; i < static_cast<LONG>(codes.size()); ++i) {
      ::SafeArrayPutElement(array, &i, &codes[static_cast<std::size_t>(i)]);
    }
    Variant typeArray;
    V_VT(typeArray.get()) = VT_ARRAY | VT_I2;
    V_ARRAY(typeArray.get()) = array;
    object_.Call("SetXData", Arguments(std::move(typeArray), FromStrings(values)));
  }

 protected:
  template <class... Values>
  static std::vector<Variant> Arguments(Values&&... values) {
    std::vector<Variant> arguments;
    (arguments.push_back(std::forward<Values>(values)), ...);
    return arguments;
  }
};

class PlainEntity final : public EntityOver<Entity> {
 public:
  using EntityOver::EntityOver;
};

class LineOver final : public EntityOver<Line> {
 public:
  using EntityOver::EntityOver;
  Coordinates StartPoint() const override { return Point("StartPoint"); }
  Coordinates EndPoint() const override { return Point("EndPoint"); }
};

class LightWeightPolylineOver final : public EntityOver<LightWeightPolyline> {
 public:
  using EntityOver::EntityOver;
  // Returns the flat vertex array as the host gives it, with no grouping into points.
  host::Coordinates Coordinates() const override { return Point("Coordinates"); }
  double ConstantWidth() const override { return Number("ConstantWidth"); }
  void SetConstantWidth(double width) override { object_.Put("ConstantWidth", FromDouble(width)); }
  bool Closed() const override { return Flag("Closed"); }
  void SetClosed(bool closed) override { object_.Put("Closed", FromBool(closed)); }
};

class PolylineOver final : public EntityOver<Polyline> {
 public:
  using EntityOver::EntityOver;
  host::Coordinates Coordinates() const override { return Point("Coordinates"); }
  bool Closed() const override { return Flag("Closed"); }
};

// Adds the members shared by the dimension kinds. Because the base depends on Interface, inherited
// names need this-> or the using declaration to be found.
template <class Interface>
class DimensionOver : public EntityOver<Interface> {
 public:
  using EntityOver<Interface>::EntityOver;
  using EntityOver<Interface>::object_;
  std::string StyleName() const override { return this->String("StyleName"); }
  void SetStyleName(const std::string& style) override { object_.Put("StyleName", FromString(style)); }
  double ScaleFactor() const override { return this->Number("ScaleFactor"); }
  void SetScaleFactor(double scale) override { object_.Put("ScaleFactor", FromDouble(scale)); }
  double LinearScaleFactor() const override { return this->Number("LinearScaleFactor"); }
  void SetLinearScaleFactor(double factor) override { object_.Put("LinearScaleFactor", FromDouble(factor)); }
  host::Coordinates TextPosition() const override { return this->Point("TextPosition"); }
  void SetTextPosition(const host::Coordinates& point) override { object_.Put("TextPosition", FromCoordinates(point)); }
  host::Coordinates ExtLine1Point() const override { return this->Point("ExtLine1Point"); }
  host::Coordinates ExtLine2Point() const override { return this->Point("ExtLine2Point"); }
  host::Coordinates DimLinePoint() const override { return this->Point("DimLinePoint"); }
  // Measurement is read-only here; there is no setter for it.
  double Measurement() const override { return this->Number("Measurement"); }
};

class DimRotatedOver final : public DimensionOver<DimRotated> {
 public:
  using DimensionOver::DimensionOver;
  double Rotation() const override { return Number("Rotation"); }
};

// Aligned dimensions add nothing to the shared dimension members.
class DimAlignedOver final : public DimensionOver<DimAligned> {
 public:
  using DimensionOver::DimensionOver;
};

class PointOver final : public EntityOver<PointEntity> {
 public:
  using EntityOver::EntityOver;
  host::Coordinates Coordinates() const override { return Point("Coordinates"); }
};

class TextOver final : public EntityOver<Text> {
 public:
  using EntityOver::EntityOver;
  std::string TextString() const override { return String("TextString"); }
  void SetTextString(const std::string& text) override { object_.Put("TextString", FromString(text)); }
  double Height() const override { return Number("Height"); }
  void SetHeight(double height) override { object_.Put("Height", FromDouble(height)); }
  double ScaleFactor() const override { return Number("ScaleFactor"); }
  void SetScaleFactor(double factor) override { object_.Put("ScaleFactor", FromDouble(factor)); }
  double Rotation() const override { return Number("Rotation"); }
  void SetRotation(double radians) override { object_.Put("Rotation", FromDouble(radians)); }
  std::string StyleName() const override { return String("StyleName"); }
  void SetStyleName(const std::string& style) override { object_.Put("StyleName", FromString(style)); }
  // Alignment travels as a 32-bit integer in both directions.
  int Alignment() const override { return static_cast<int>(ToLong(*object_.Get("Alignment").get())); }
  void SetAlignment(int alignment) override { object_.Put("Alignment", FromLong(alignment)); }
  host::Coordinates InsertionPoint() const override { return Point("InsertionPoint"); }
  host::Coordinates TextAlignmentPoint() const override { return Point("TextAlignmentPoint"); }
  void SetTextAlignmentPoint(const host::Coordinates& point) override {
    object_.Put("TextAlignmentPoint", FromCoordinates(point));
  }
  // The host's colour object carries the true colour.
  std::optional<host::TrueColor> TrueColor() const override {
    // The colour object is fetched once and its three parts are read from it. Each part is cut to
    // 8 bits, so 300 would become 44. The optional is always filled, because a failed read raises
    // instead.
    const Dispatch color = object_.GetObject("TrueColor");
    const auto part = [&](const char* name) { return static_cast<std::uint8_t>(ToLong(*color.Get(name).get())); };
    return host::TrueColor{part("Red"), part("Green"), part("Blue")};
  }
  void SetTrueColor(const host::TrueColor& color) override {
    // SetRGB changes the fetched colour object, and the Put then assigns that object back as the
    // entity's TrueColor.
    const Dispatch value = object_.GetObject("TrueColor");
    value.Call("SetRGB", Arguments(FromLong(color.red), FromLong(color.green), FromLong(color.blue)));
    object_.Put("TrueColor", FromDispatch(value.get()));
  }
};

class BlockReferenceOver final : public EntityOver<BlockReference> {
 public:
  using EntityOver::EntityOver;
  std::string Name() const override { return String("Name"); }
  host::Coordinates InsertionPoint() const override { return Point("InsertionPoint"); }
  double XScaleFactor() const override { return Number("XScaleFactor"); }
  double YScaleFactor() const override { return Number("YScaleFactor"); }
  double ZScaleFactor() const override { return Number("ZScaleFactor"); }
  double Rotation() const override { return Number("Rotation"); }
};

}  // namespace

// The class name is read once. A name not listed here gets PlainEntity, which has only the shared
// members.
std::shared_ptr<Entity> WrapEntity(const Dispatch& object) {
  const std::string name = ToString(*object.Get("ObjectName").get());
  if (name == "AcDbLine") return std::make_shared<LineOver>(object);
  if (name == "AcDbPolyline") return std::make_shared<LightWeightPolylineOver>(object);
  if (name == "AcDb2dPolyline") return std::make_shared<PolylineOver>(object);
  if (name == "AcDbRotatedDimension") return std::make_shared<DimRotatedOver>(object);
  if (name == "AcDbAlignedDimension") return std::make_shared<DimAlignedOver>(object);
  if (name == "AcDbPoint") return std::make_shared<PointOver>(object);
  if (name == "AcDbText") return std::make_shared<TextOver>(object);
  if (name == "AcDbBlockReference") return std::make_shared<BlockReferenceOver>(object);
  return std::make_shared<PlainEntity>(object);
}

const Dispatch& DispatchOf(const Entity& entity) {
  // A cross-cast from the interface to Holder; it succeeds only for objects built from this file's
  // classes.
  const auto* holder = dynamic_cast<const Holder*>(&entity);
  if (holder == nullptr) Raise(ErrorNumber::TypeMismatch);
  return holder->object();
}

}  // namespace bexel::host::automation
