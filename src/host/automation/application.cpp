/*
 * Puts the host interfaces over the host's automation objects. Each *Over class holds one Dispatch
 * and turns each interface call into a property Get or Put, or a method Call by name, with its
 * arguments packed as Variants. Child objects are fetched again on every call and wrapped in a new
 * shared object, so nothing is cached between calls. Objects given back to the host (selection
 * sets, containers, LISP values) are unwrapped with dynamic_cast to the matching wrapper here, and
 * any other implementation raises a type mismatch.
 */
#include "host/automation/application.h"

#include <utility>

#include "common/error.h"
#include "host/automation/entities.h"
#include "host/interfaces/collections.h"

namespace bexel::host::automation {
namespace {

// Packs the values in order into the argument vector that Call and CallObject take. The fold
// pushes left to right, so Arguments(a, b) gives {a, b}, and with no values the vector is empty.
template <class... Values>
std::vector<Variant> Arguments(Values&&... values) {
  std::vector<Variant> arguments;
  (arguments.push_back(std::forward<Values>(values)), ...);
  return arguments;
}

// Shorthands for reading a numeric or text property, and for a collection's Item. The index is a
// Variant, so the same helper serves lookups by number and by name.
long LongOf(const Dispatch& object, const char* name) { return ToLong(*object.Get(name).get()); }
std::string StringOf(const Dispatch& object, const char* name) { return ToString(*object.Get(name).get()); }
Dispatch ItemOf(const Dispatch& collection, Variant index) {
  return collection.CallObject("Item", Arguments(std::move(index)));
}

// The dispatch object of a model space or a block, for the calls that take an owner.
class ContainerHolder {
 public:
  virtual ~ContainerHolder() = default;
  const Dispatch& object() const { return object_; }

 protected:
  // The constructor is protected, so only ContainerOver builds one. Every ContainerHolder that
  // CopyObjects finds by dynamic_cast is therefore a model space or block wrapper.
  explicit ContainerHolder(Dispatch object) : object_(std::move(object)) {}
  Dispatch object_;
};

// Model space and blocks: the same methods make entities in both.
template <class Interface>
class ContainerOver : public Interface, public ContainerHolder {
 public:
  explicit ContainerOver(Dispatch object) : ContainerHolder(std::move(object)) {}

  long Count() const override { return LongOf(object_, "Count"); }
  // Item lets WrapEntity build the wrapper from whatever entity the host returns. The Add* methods
  // know their result's type and name it through Make.
  std::shared_ptr<Entity> Item(long index) const override { return WrapEntity(ItemOf(object_, FromLong(index))); }
  std::shared_ptr<Line> AddLine(const Coordinates& startPoint, const Coordinates& endPoint) override {
    return Make<Line>("AddLine", FromCoordinates(startPoint), FromCoordinates(endPoint));
  }
  std::shared_ptr<LightWeightPolyline> AddLightWeightPolyline(const Coordinates& vertices) override {
    return Make<LightWeightPolyline>("AddLightWeightPolyline", FromCoordinates(vertices));
  }
  // The arguments go in the host method's order: the two extension-line points, the dimension line
  // location, then the rotation as a double.
  std::shared_ptr<DimRotated> AddDimRotated(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                            const Coordinates& dimLineLocation, double rotation) override {
    return Make<DimRotated>("AddDimRotated", FromCoordinates(extLine1Point), FromCoordinates(extLine2Point),
                            FromCoordinates(dimLineLocation), FromDouble(rotation));
  }
  std::shared_ptr<DimAligned> AddDimAligned(const Coordinates& extLine1Point, const Coordinates& extLine2Point,
                                            const Coordinates& textPosition) override {
    return Make<DimAligned>("AddDimAligned", FromCoordinates(extLine1Point), FromCoordinates(extLine2Point),
                            FromCoordinates(textPosition));
  }
  std::shared_ptr<Text> AddText(const std::string& textString, const Coordinates& insertionPoint,
                                double height) override {
    return Make<Text>("AddText", FromString(textString), FromCoordinates(insertionPoint), FromDouble(height));
  }
  std::shared_ptr<PointEntity> AddPoint(const Coordinates& point) override {
    return Make<PointEntity>("AddPoint", FromCoordinates(point));
  }
  // The three scales and the rotation are passed as doubles after the insertion point and block
  // name, in that order.
  std::shared_ptr<BlockReference> InsertBlock(const Coordinates& insertionPoint, const std::string& name, double xScale,
                                              double yScale, double zScale, double rotation) override {
    return Make<BlockReference>("InsertBlock", FromCoordinates(insertionPoint), FromString(name), FromDouble(xScale),
                                FromDouble(yScale), FromDouble(zScale), FromDouble(rotation));
  }

 protected:
  // Calls the named host method with the packed arguments and wraps the returned object as Made.
  // For example, Make<Line>("AddLine", p1, p2) calls AddLine(p1, p2) and returns a Line.
  template <class Made, class... Values>
  std::shared_ptr<Made> Make(const char* method, Values&&... values) {
    return WrapAs<Made>(object_.CallObject(method, Arguments(std::forward<Values>(values)...)));
  }
};

// Model space needs nothing beyond the container methods it shares with blocks.
class ModelSpaceOver final : public ContainerOver<ModelSpace> {
 public:
  using ContainerOver::ContainerOver;
};

// A block adds a name, an origin read as coordinates, and Delete, which is a plain host call on
// the block's object.
class BlockOver final : public ContainerOver<Block> {
 public:
  using ContainerOver::ContainerOver;
  std::string Name() const override { return StringOf(object_, "Name"); }
  Coordinates Origin() const override { return ToCoordinates(*object_.Get("Origin").get()); }
  void Delete() override { object_.Call("Delete"); }
};

// Blocks are found by index or by name. Both go through the host's Item, and each call wraps the
// result in a new BlockOver.
class BlocksOver final : public Blocks {
 public:
  explicit BlocksOver(Dispatch object) : object_(std::move(object)) {}
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<Block> Item(long index) const override {
    return std::make_shared<BlockOver>(ItemOf(object_, FromLong(index)));
  }
  std::shared_ptr<Block> Item(const std::string& name) const override {
    return std::make_shared<BlockOver>(ItemOf(object_, FromString(name)));
  }
  std::shared_ptr<Block> Add(const Coordinates& insertionPoint, const std::string& name) override {
    return std::make_shared<BlockOver>(
        object_.CallObject("Add", Arguments(FromCoordinates(insertionPoint), FromString(name))));
  }

 private:
  Dispatch object_;
};

// An array of the entities' dispatch objects, as selection sets and CopyObjects take them.
Variant EntityArray(const std::vector<std::shared_ptr<Entity>>& entities) {
  SAFEARRAY* array = ::SafeArrayCreateVector(VT_DISPATCH, 0, static_cast<ULONG>(entities.size()));
  Variant out;
  V_VT(out.get()) = VT_ARRAY | VT_DISPATCH;
  V_ARRAY(out.get()) = array;
  for (LONG i = 0; i < static_cast<LONG>(entities.size()); ++i) {
    ::SafeArrayPutElement(array, &i, DispatchOf(*entities[static_cast<std::size_t>(i)]).get());
  }
  return out;
}

class SelectionSetOver final : public SelectionSet {
 public:
  explicit SelectionSetOver(Dispatch object) : object_(std::move(object)) {}
  // Lets Export hand this set's own Dispatch back to the host.
  const Dispatch& object() const { return object_; }
  std::string Name() const override { return StringOf(object_, "Name"); }
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<Entity> Item(long index) const override { return WrapEntity(ItemOf(object_, FromLong(index))); }
  void Clear() override { object_.Call("Clear"); }
  void AddItems(const std::vector<std::shared_ptr<Entity>>& entities) override {
    object_.Call("AddItems", Arguments(EntityArray(entities)));
  }
  // Filter codes are narrowed to 16-bit shorts (VT_I2), and filterData is converted with
  // FromStrings. The host method's two point arguments are passed as DISP_E_PARAMNOTFOUND, the
  // automation marker for an omitted optional argument. The argument order is mode, point, point,
  // types, data.
  void Select(int mode, const std::vector<int>& filterType, const std::vector<std::string>& filterData) override {
    SAFEARRAY* types = ::SafeArrayCreateVector(VT_I2, 0, static_cast<ULONG>(filterType.size()));
    for (LONG i = 0; i < static_cast<LONG>(filterType.size()); ++i) {
      short code = static_cast<short>(filterType[static_cast<std::size_t>(i)]);
      ::SafeArrayPutElement(types, &i, &code);
    }
    Variant typeArray;
    V_VT(typeArray.get()) = VT_ARRAY | VT_I2;
    V_ARRAY(typeArray.get()) = types;
    Variant missing;  // the two corner points are left out
    V_VT(missing.get()) = VT_ERROR;
    V_ERROR(missing.get()) = DISP_E_PARAMNOTFOUND;
    object_.Call("Select", Arguments(FromLong(mode), Variant(missing), Variant(missing), std::move(typeArray),
                                     FromStrings(filterData)));
  }
  void Delete() override { object_.Call("Delete"); }

 private:
  Dispatch object_;
};

class SelectionSetsOver final : public SelectionSets {
 public:
  explicit SelectionSetsOver(Dispatch object) : object_(std::move(object)) {}
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<SelectionSet> Item(const std::string& name) const override {
    return std::make_shared<SelectionSetOver>(ItemOf(object_, FromString(name)));
  }
  std::shared_ptr<SelectionSet> Add(const std::string& name) override {
    return std::make_shared<SelectionSetOver>(object_.CallObject("Add", Arguments(FromString(name))));
  }

 private:
  Dispatch object_;
};

class DocumentOver final : public Document {
 public:
  explicit DocumentOver(Dispatch object) : object_(std::move(object)) {}
  std::string Name() const override { return StringOf(object_, "Name"); }
  std::shared_ptr<host::ModelSpace> ModelSpace() override {
    return std::make_shared<ModelSpaceOver>(object_.GetObject("ModelSpace"));
  }
  std::shared_ptr<host::SelectionSets> SelectionSets() override {
    return std::make_shared<SelectionSetsOver>(object_.GetObject("SelectionSets"));
  }
  std::shared_ptr<host::Blocks> Blocks() override { return std::make_shared<BlocksOver>(object_.GetObject("Blocks")); }
  Variable GetVariable(const std::string& name) const override {
    const Variant value = object_.Call("GetVariable", Arguments(FromString(name)));
    if ((V_VT(&Dereferenced(*value.get())) & VT_ARRAY) != 0) return ToCoordinates(*value.get());
    return ToDouble(*value.get());
  }
  void Export(const std::string& fileName, const std::string& extension, const SelectionSet& selection) override {
    // Export needs the host's own selection set object. Only a SelectionSetOver is accepted, and
    // any other SelectionSet raises a type mismatch before the host is called.
    const auto* set = dynamic_cast<const SelectionSetOver*>(&selection);
    if (set == nullptr) Raise(ErrorNumber::TypeMismatch);
    object_.Call("Export", Arguments(FromString(fileName), FromString(extension), FromDispatch(set->object().get())));
  }
  std::vector<std::shared_ptr<Entity>> CopyObjects(const std::vector<std::shared_ptr<Entity>>& entities,
                                                   const std::shared_ptr<EntityContainer>& owner) override {
    std::vector<Variant> arguments = Arguments(EntityArray(entities));
    // When owner is null, only the entity array is passed. Otherwise the owner must be a model
    // space or block wrapper, or a type mismatch is raised.
    if (owner) {
      const auto* container = dynamic_cast<const ContainerHolder*>(owner.get());
      if (container == nullptr) Raise(ErrorNumber::TypeMismatch);
      arguments.push_back(FromDispatch(container->object().get()));
    }
    const Variant copies = object_.Call("CopyObjects", std::move(arguments));
    std::vector<std::shared_ptr<Entity>> made;
    const VARIANT& array = Dereferenced(*copies.get());
    // The copies may come back as an array held by value or by reference, and both are read. A
    // non-array result raises a type mismatch.
    if ((V_VT(&array) & VT_ARRAY) == 0) Raise(ErrorNumber::TypeMismatch);
    SAFEARRAY* items = (V_VT(&array) & VT_BYREF) ? *V_ARRAYREF(&array) : V_ARRAY(&array);
    // Bounds start as an empty range. The loop then runs from the array's lower to its upper bound
    // inclusive, so bounds 0..2 give three wrapped entities, in the host's order.
    LONG lower = 0;
    LONG upper = -1;
    ::SafeArrayGetLBound(items, 1, &lower);
    ::SafeArrayGetUBound(items, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
      Variant element;
      ::SafeArrayGetElement(items, &i, element.get());
      made.push_back(WrapEntity(ObjectOf(element)));
    }
    return made;
  }
  // The host's result is wrapped as a block reference without checking its kind here.
  std::shared_ptr<BlockReference> Import(const std::string& fileName, const Coordinates& insertionPoint,
                                         double scaleFactor) override {
    return WrapAs<BlockReference>(object_.CallObject(
        "Import", Arguments(FromString(fileName), FromCoordinates(insertionPoint), FromDouble(scaleFactor))));
  }

 private:
  Dispatch object_;
};

class DocumentsOver final : public Documents {
 public:
  explicit DocumentsOver(Dispatch object) : object_(std::move(object)) {}
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<Document> Item(long index) const override {
    return std::make_shared<DocumentOver>(ItemOf(object_, FromLong(index)));
  }

 private:
  Dispatch object_;
};

// SetVisible is the only member that writes back to the host, through Put. The others only read
// properties.
class ToolbarOver final : public Toolbar {
 public:
  explicit ToolbarOver(Dispatch object) : object_(std::move(object)) {}
  std::string Name() const override { return StringOf(object_, "Name"); }
  std::string TagString() const override { return StringOf(object_, "TagString"); }
  bool Visible() const override { return ToBool(*object_.Get("Visible").get()); }
  void SetVisible(bool visible) override { object_.Put("Visible", FromBool(visible)); }

 private:
  Dispatch object_;
};

class ToolbarsOver final : public Toolbars {
 public:
  explicit ToolbarsOver(Dispatch object) : object_(std::move(object)) {}
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<Toolbar> Item(long index) const override {
    return std::make_shared<ToolbarOver>(ItemOf(object_, FromLong(index)));
  }

 private:
  Dispatch object_;
};

class MenuGroupOver final : public MenuGroup {
 public:
  explicit MenuGroupOver(Dispatch object) : object_(std::move(object)) {}
  std::string Name() const override { return StringOf(object_, "Name"); }
  // Each call fetches the group's Toolbars again and wraps it fresh.
  std::shared_ptr<host::Toolbars> Toolbars() const override {
    return std::make_shared<ToolbarsOver>(object_.GetObject("Toolbars"));
  }

 private:
  Dispatch object_;
};

class MenuGroupsOver final : public MenuGroups {
 public:
  explicit MenuGroupsOver(Dispatch object) : object_(std::move(object)) {}
  long Count() const override { return LongOf(object_, "Count"); }
  std::shared_ptr<MenuGroup> Item(long index) const override {
    return std::make_shared<MenuGroupOver>(ItemOf(object_, FromLong(index)));
  }

 private:
  Dispatch object_;
};

// A value that LISP returned: kept as the host's variant, printed through its text form.
class LispValueOver final : public LispObject {
 public:
  explicit LispValueOver(Variant value) : value_(std::move(value)) {}
  // Lets funcall pass a value that LISP returned straight back to the host as an argument, without
  // converting it.
  const Variant& value() const { return value_; }
  std::string Print() const override { return ToString(*value_.get()); }

 private:
  Variant value_;
};

class LispFunctionOver final : public VisualLispFunction {
 public:
  explicit LispFunctionOver(Dispatch object) : object_(std::move(object)) {}
  // Each argument is either text, sent as a string, or a LispObject that an earlier funcall
  // returned. A LispObject not made here raises a type mismatch. Order is kept, so {"x", v} is
  // sent as ("x", v's variant).
  std::shared_ptr<const LispObject> funcall(const std::vector<LispArgument>& arguments) override {
    std::vector<Variant> values;
    for (const LispArgument& argument : arguments) {
      if (const auto* text = std::get_if<std::string>(&argument)) {
        values.push_back(FromString(*text));
      } else {
        const auto* value = dynamic_cast<const LispValueOver*>(std::get<1>(argument).get());
        if (value == nullptr) Raise(ErrorNumber::TypeMismatch);
        values.push_back(value->value());
      }
    }
    // The result is kept as the host's Variant, unconverted, until Print reads its text.
    return std::make_shared<LispValueOver>(object_.Call("funcall", std::move(values)));
  }

 private:
  Dispatch object_;
};

class LispFunctionsOver final : public VisualLispFunctions {
 public:
  explicit LispFunctionsOver(Dispatch object) : object_(std::move(object)) {}
  // A function is looked up by name through the collection's Item on every call, with no cache.
  std::shared_ptr<VisualLispFunction> Item(const std::string& name) override {
    return std::make_shared<LispFunctionOver>(ItemOf(object_, FromString(name)));
  }

 private:
  Dispatch object_;
};

class LispDocumentOver final : public VisualLispDocument {
 public:
  explicit LispDocumentOver(Dispatch object) : object_(std::move(object)) {}
  std::shared_ptr<VisualLispFunctions> Functions() override {
    return std::make_shared<LispFunctionsOver>(object_.GetObject("Functions"));
  }

 private:
  Dispatch object_;
};

class LispApplicationOver final : public VisualLispApplication {
 public:
  explicit LispApplicationOver(Dispatch object) : object_(std::move(object)) {}
  std::shared_ptr<VisualLispDocument> ActiveDocument() override {
    return std::make_shared<LispDocumentOver>(object_.GetObject("ActiveDocument"));
  }

 private:
  Dispatch object_;
};

class ApplicationOver final : public Application {
 public:
  explicit ApplicationOver(Dispatch object) : object_(std::move(object)) {}
  std::shared_ptr<Document> ActiveDocument() override {
    return std::make_shared<DocumentOver>(object_.GetObject("ActiveDocument"));
  }
  std::shared_ptr<host::Documents> Documents() override {
    return std::make_shared<DocumentsOver>(object_.GetObject("Documents"));
  }
  std::string Version() const override { return StringOf(object_, "Version"); }
  // The window handle is read like the other window properties, as a long property of the
  // application object.
  WindowHandle hwnd() const override { return LongOf(object_, "hwnd"); }
  long Width() const override { return LongOf(object_, "Width"); }
  long Height() const override { return LongOf(object_, "Height"); }
  long WindowLeft() const override { return LongOf(object_, "WindowLeft"); }
  long WindowTop() const override { return LongOf(object_, "WindowTop"); }
  std::shared_ptr<host::MenuGroups> MenuGroups() override {
    return std::make_shared<MenuGroupsOver>(object_.GetObject("MenuGroups"));
  }
  // Whatever object the host returns for programId is wrapped as the LISP application. Nothing
  // checks its kind here, so a wrong id fails only on later calls.
  std::shared_ptr<VisualLispApplication> GetInterfaceObject(const std::string& programId) override {
    return std::make_shared<LispApplicationOver>(
        object_.CallObject("GetInterfaceObject", Arguments(FromString(programId))));
  }

 private:
  Dispatch object_;
};

}  // namespace

// A null Dispatch raises ObjectNotSet. Otherwise the wrapper keeps its own copy of the Dispatch.
std::shared_ptr<Application> WrapApplication(const Dispatch& application) {
  if (application.get() == nullptr) Raise(ErrorNumber::ObjectNotSet);
  return std::make_shared<ApplicationOver>(application);
}

}  // namespace bexel::host::automation
