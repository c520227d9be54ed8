/*
 * Turns each decoded Request into calls on the host interfaces and packs what they return into a
 * Response. ObjectModel maps object numbers to HeldObject variants; Handle finds the target, and
 * Dispatcher picks the member table for its type. Run and TryRun look up the member name without
 * regard to case and call its get or put lambda. The lambda reads its arguments through Call and
 * returns host objects through Give, which stores each under a fresh number. Any exception raised
 * during a call becomes a failed Response instead of reaching the server loop.
 */
#include "host/stand_in/object_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "common/error.h"
#include "common/paths.h"
#include "host/embedded/document.h"

namespace bexel::host::stand_in {
namespace {

// Compares byte by byte, ignoring ASCII case, and strings of different lengths never match.
// "activedocument" matches "ActiveDocument", but "Item2" does not match "Item".
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Raised when no table holds the member name, and by SaveAs on a document that is not the embedded
// one.
[[noreturn]] void Unknown(const std::string& member) {
  throw RuntimeError(ErrorNumber::Automation, "对象不支持此属性或方法：" + member);
}

// One call: its arguments converted as the member needs them, and its answer.
class Call {
 public:
  // Sizing outputs to the argument count gives every argument position an output slot, so
  // Output(i) only has to check the index.
  Call(ObjectModel& model, const Request& request, Response& response)
      : model_(model), request_(request), response_(response) {
    response_.outputs.resize(request.arguments.size());
  }

  const std::string& member() const { return request_.member; }
  bool IsPut() const { return request_.kind == CallKind::Put; }
  std::size_t Count() const { return request_.arguments.size(); }
  // An argument counts as given only when it is present and is neither Missing nor empty. Optional
  // parameters, such as the owner of CopyObjects or the filter of Select, are tested this way.
  bool Given(std::size_t i) const {
    return i < Count() && !std::holds_alternative<Missing>(request_.arguments[i]) &&
           !std::holds_alternative<std::monostate>(request_.arguments[i]);
  }
  // Reading past the last argument raises InvalidCall, so a member called with too few arguments
  // fails before the host is touched.
  const WireValue& At(std::size_t i) const {
    if (i >= Count()) Raise(ErrorNumber::InvalidCall);
    return request_.arguments[i];
  }

  double Number(std::size_t i) const {
    const WireValue& v = At(i);
    // Automation true is -1, so true reads as -1 and false as 0. 16-bit, 32-bit and double values
    // pass through as they are, and any other kind raises TypeMismatch.
    if (const auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
    if (const auto* s = std::get_if<std::int16_t>(&v)) return *s;
    if (const auto* l = std::get_if<std::int32_t>(&v)) return *l;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    Raise(ErrorNumber::TypeMismatch);
  }
  long Long(std::size_t i) const {
    const double d = Number(i);
    // The negated test also catches NaN. Values round half away from zero, so 2.5 gives 3 and -2.5
    // gives -3, while 3e9 raises Overflow.
    if (!(std::fabs(d) < 2147483648.0)) Raise(ErrorNumber::Overflow);
    return static_cast<long>(std::lround(d));
  }
  // Any non-zero number is true, so both -1 and 1 set a flag.
  bool Flag(std::size_t i) const { return Number(i) != 0; }
  std::string Text(std::size_t i) const {
    if (const auto* text = std::get_if<std::string>(&At(i))) return *text;
    Raise(ErrorNumber::TypeMismatch);
  }
  // Takes a double array as it is or widens a 16-bit array, so shorts (1, 2, 0) arrive as 1.0,
  // 2.0, 0.0. No length is checked here.
  Coordinates Points(std::size_t i) const {
    const WireValue& v = At(i);
    if (const auto* d = std::get_if<Doubles>(&v)) return *d;
    if (const auto* s = std::get_if<Shorts>(&v)) return Coordinates(s->begin(), s->end());
    Raise(ErrorNumber::TypeMismatch);
  }
  template <class T>
  std::shared_ptr<T> Object(std::size_t i) const {
    // The argument must be an object reference, and Held then resolves it to the stored object.
    const auto* ref = std::get_if<ObjectRef>(&At(i));
    if (ref == nullptr) Raise(ErrorNumber::TypeMismatch);
    return Held<T>(*ref);
  }
  template <class T>
  std::shared_ptr<T> Held(ObjectRef ref) const {
    // Number 0 is Nothing and raises ObjectNotSet, and a released or unknown number fails in Find.
    // An object stored under another type raises TypeMismatch. Entities are stored as Entity and
    // containers as EntityContainer (see Give), so T must be that stored type, not a derived one.
    if (ref.id == 0) Raise(ErrorNumber::ObjectNotSet);
    const auto* held = std::get_if<std::shared_ptr<T>>(&model_.Find(ref.id));
    if (held == nullptr) Raise(ErrorNumber::TypeMismatch);
    return *held;
  }
  // Resolves every reference in the array, so one bad reference fails the whole call before any
  // entity is used.
  std::vector<std::shared_ptr<Entity>> Entities(std::size_t i) const {
    const auto* refs = std::get_if<Objects>(&At(i));
    if (refs == nullptr) Raise(ErrorNumber::TypeMismatch);
    std::vector<std::shared_ptr<Entity>> entities;
    for (const ObjectRef& ref : *refs) entities.push_back(Held<Entity>(ref));
    return entities;
  }

  // A new object number for what the member returns (Nothing for a null pointer).
  template <class T>
  WireValue Give(std::shared_ptr<T> object) {
    // Entity and container kinds are upcast to their stored base, so that Held<Entity> and
    // Held<EntityContainer> find them; every other type goes in as it is. Each call stores a new
    // number, even for an object handed out before, and that number lives until the proxy releases
    // it.
    if (!object) return ObjectRef{};
    if constexpr (std::is_base_of_v<Entity, T>) {
      return model_.Hand(std::shared_ptr<Entity>(std::move(object)));
    } else if constexpr (std::is_base_of_v<EntityContainer, T>) {
      return model_.Hand(std::shared_ptr<EntityContainer>(std::move(object)));
    } else {
      return model_.Hand(std::move(object));
    }
  }
  // Used for by-reference arguments: the value goes back in that argument's slot, after At(i)
  // rejects an index the caller did not pass.
  void Output(std::size_t i, WireValue value) {
    At(i);
    response_.outputs[i] = std::move(value);
  }

 private:
  ObjectModel& model_;
  const Request& request_;
  Response& response_;
};

template <class T>
struct Member {
  const char* name;
  WireValue (*get)(Call&, T&);       // a property read or a method
  void (*put)(Call&, T&) = nullptr;  // a property write, the value being argument 0
};

template <class T>
std::optional<WireValue> TryRun(Call& c, T& object, std::span<const Member<T>> members) {
  for (const Member<T>& m : members) {
    if (!SameName(m.name, c.member())) continue;
    if (!c.IsPut()) return m.get(c, object);
    if (m.put == nullptr) throw RuntimeError(ErrorNumber::Automation, "属性“" + c.member() + "”是只读的");
    m.put(c, object);
    return WireValue{};
  }
  return std::nullopt;
}

template <class T>
WireValue Run(Call& c, T& object, std::span<const Member<T>> members) {
  if (auto result = TryRun(c, object, members)) return std::move(*result);
  Unknown(c.member());
}

// Shape answers for the wire: a text, a 32-bit integer, or a double array for points and vertex
// lists.
WireValue Text(std::string text) { return text; }
WireValue Long(long value) { return static_cast<std::int32_t>(value); }
WireValue Point(Coordinates values) { return Doubles(std::move(values)); }

// clang-format off
constexpr Member<Application> kApplication[] = {
    {"ActiveDocument", [](Call& c, Application& a) { return c.Give(a.ActiveDocument()); }},
    {"Documents", [](Call& c, Application& a) { return c.Give(a.Documents()); }},
    {"Version", [](Call&, Application& a) { return Text(a.Version()); }},
    {"hwnd", [](Call&, Application& a) { return Long(a.hwnd()); }},
    {"Width", [](Call&, Application& a) { return Long(a.Width()); }},
    {"Height", [](Call&, Application& a) { return Long(a.Height()); }},
    {"WindowLeft", [](Call&, Application& a) { return Long(a.WindowLeft()); }},
    {"WindowTop", [](Call&, Application& a) { return Long(a.WindowTop()); }},
    {"MenuGroups", [](Call& c, Application& a) { return c.Give(a.MenuGroups()); }},
    {"GetInterfaceObject", [](Call& c, Application& a) { return c.Give(a.GetInterfaceObject(c.Text(0))); }},
    // Not the host's: hands an array back as it came (the proxy returns arrays of texts as arrays
    // of variants), for script loaders whose engine cannot index a typed array of texts.
    {"ListOf", [](Call& c, Application&) { return c.At(0); }},
};

// Item reads its position through Long, so 1 and 1.0 select the same document.
constexpr Member<Documents> kDocuments[] = {
    {"Count", [](Call&, Documents& d) { return Long(d.Count()); }},
    {"Item", [](Call& c, Documents& d) { return c.Give(d.Item(c.Long(0))); }},
};

constexpr Member<Document> kDocument[] = {
    {"Name", [](Call&, Document& d) { return Text(d.Name()); }},
    {"ModelSpace", [](Call& c, Document& d) { return c.Give(d.ModelSpace()); }},
    {"SelectionSets", [](Call& c, Document& d) { return c.Give(d.SelectionSets()); }},
    {"Blocks", [](Call& c, Document& d) { return c.Give(d.Blocks()); }},
    {"GetVariable", [](Call& c, Document& d) { return std::visit([](auto v) { return WireValue(std::move(v)); }, d.GetVariable(c.Text(0))); }},
    {"Export", [](Call& c, Document& d) { d.Export(c.Text(0), c.Text(1), *c.Object<SelectionSet>(2)); return WireValue{}; }},
    {"Import", [](Call& c, Document& d) { return c.Give(d.Import(c.Text(0), c.Points(1), c.Number(2))); }},
    {"CopyObjects", [](Call& c, Document& d) {
       // The owner is optional; when argument 1 is missing or empty, a null owner goes to
       // CopyObjects.
       const auto owner = c.Given(1) ? c.Object<EntityContainer>(1) : nullptr;
       Objects copies;
       // Each copy gets its own number. Give returns an ObjectRef for an entity or a null, so
       // std::get cannot fail here.
       for (auto& copy : d.CopyObjects(c.Entities(0), owner)) copies.push_back(std::get<ObjectRef>(c.Give(copy)));
       return WireValue(std::move(copies)); }},
    {"SaveAs", [](Call& c, Document& d) {
       // SaveAs exists only on the embedded document, so any other Document implementation answers
       // as if the member did not exist.
       auto* document = dynamic_cast<embedded::DocumentImpl*>(&d);
       if (document == nullptr) Unknown(c.member());
       // The caller's Windows path is mapped before the document is saved.
       document->SaveAs(MapWindowsPath(c.Text(0)));
       return WireValue{}; }},
};

// Members shared by model space and blocks. RunContainer tries a Block's own table first.
constexpr Member<EntityContainer> kContainer[] = {
    {"Count", [](Call&, EntityContainer& s) { return Long(s.Count()); }},
    {"Item", [](Call& c, EntityContainer& s) { return c.Give(s.Item(c.Long(0))); }},
    {"AddLine", [](Call& c, EntityContainer& s) { return c.Give(s.AddLine(c.Points(0), c.Points(1))); }},
    {"AddLightWeightPolyline", [](Call& c, EntityContainer& s) { return c.Give(s.AddLightWeightPolyline(c.Points(0))); }},
    {"AddDimRotated", [](Call& c, EntityContainer& s) { return c.Give(s.AddDimRotated(c.Points(0), c.Points(1), c.Points(2), c.Number(3))); }},
    {"AddDimAligned", [](Call& c, EntityContainer& s) { return c.Give(s.AddDimAligned(c.Points(0), c.Points(1), c.Points(2))); }},
    {"AddText", [](Call& c, EntityContainer& s) { return c.Give(s.AddText(c.Text(0), c.Points(1), c.Number(2))); }},
    {"AddPoint", [](Call& c, EntityContainer& s) { return c.Give(s.AddPoint(c.Points(0))); }},
    {"InsertBlock", [](Call& c, EntityContainer& s) { return c.Give(s.InsertBlock(c.Points(0), c.Text(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5))); }},
};

constexpr Member<Block> kBlock[] = {
    {"Name", [](Call&, Block& b) { return Text(b.Name()); }},
    {"Origin", [](Call&, Block& b) { return Point(b.Origin()); }},
    {"Delete", [](Call&, Block& b) { b.Delete(); return WireValue{}; }},
};

// Item picks by name when argument 0 is a text and by position otherwise, so "Door" and 3 both
// work.
constexpr Member<Blocks> kBlocks[] = {
    {"Count", [](Call&, Blocks& b) { return Long(b.Count()); }},
    {"Item", [](Call& c, Blocks& b) { return std::holds_alternative<std::string>(c.At(0)) ? c.Give(b.Item(c.Text(0))) : c.Give(b.Item(c.Long(0))); }},
    {"Add", [](Call& c, Blocks& b) { return c.Give(b.Add(c.Points(0), c.Text(1))); }},
};

constexpr Member<SelectionSet> kSelectionSet[] = {
    {"Name", [](Call&, SelectionSet& s) { return Text(s.Name()); }},
    {"Count", [](Call&, SelectionSet& s) { return Long(s.Count()); }},
    {"Item", [](Call& c, SelectionSet& s) { return c.Give(s.Item(c.Long(0))); }},
    {"Clear", [](Call&, SelectionSet& s) { s.Clear(); return WireValue{}; }},
    {"AddItems", [](Call& c, SelectionSet& s) { s.AddItems(c.Entities(0)); return WireValue{}; }},
    {"Select", [](Call& c, SelectionSet& s) {
       std::vector<int> types;
       std::vector<std::string> data;
       // The filter is read only when argument 3 is given. Argument 3 must then be an array of
       // 16-bit codes and argument 4 an array of texts, or the call raises TypeMismatch.
       if (c.Given(3)) {
         const auto* codes = std::get_if<Shorts>(&c.At(3));
         const auto* values = std::get_if<Strings>(&c.At(4));
         if (codes == nullptr || values == nullptr) Raise(ErrorNumber::TypeMismatch);
         // Codes widen from 16-bit values to int for the host call.
         types.assign(codes->begin(), codes->end());
         data = *values;
       }
       s.Select(static_cast<int>(c.Long(0)), types, data);
       return WireValue{}; }},
    {"Delete", [](Call&, SelectionSet& s) { s.Delete(); return WireValue{}; }},
};

// Selection sets are looked up and added by name only.
constexpr Member<SelectionSets> kSelectionSets[] = {
    {"Count", [](Call&, SelectionSets& s) { return Long(s.Count()); }},
    {"Item", [](Call& c, SelectionSets& s) { return c.Give(s.Item(c.Text(0))); }},
    {"Add", [](Call& c, SelectionSets& s) { return c.Give(s.Add(c.Text(0))); }},
};

// Menu groups and toolbars are reached by position only.
constexpr Member<MenuGroups> kMenuGroups[] = {
    {"Count", [](Call&, MenuGroups& g) { return Long(g.Count()); }},
    {"Item", [](Call& c, MenuGroups& g) { return c.Give(g.Item(c.Long(0))); }},
};

constexpr Member<MenuGroup> kMenuGroup[] = {
    {"Name", [](Call&, MenuGroup& g) { return Text(g.Name()); }},
    {"Toolbars", [](Call& c, MenuGroup& g) { return c.Give(g.Toolbars()); }},
};

constexpr Member<Toolbars> kToolbars[] = {
    {"Count", [](Call&, Toolbars& t) { return Long(t.Count()); }},
    {"Item", [](Call& c, Toolbars& t) { return c.Give(t.Item(c.Long(0))); }},
};

// Visible is the only writable member of the menu-group and toolbar tables; any non-zero value
// sets it.
constexpr Member<Toolbar> kToolbar[] = {
    {"Name", [](Call&, Toolbar& t) { return Text(t.Name()); }},
    {"TagString", [](Call&, Toolbar& t) { return Text(t.TagString()); }},
    {"Visible", [](Call&, Toolbar& t) { return WireValue(t.Visible()); }, [](Call& c, Toolbar& t) { t.SetVisible(c.Flag(0)); }},
};

// The LISP chain runs application, active document, function collection, function, and each step
// hands back a new object number.
constexpr Member<VisualLispApplication> kLispApplication[] = {
    {"ActiveDocument", [](Call& c, VisualLispApplication& a) { return c.Give(a.ActiveDocument()); }},
};

constexpr Member<VisualLispDocument> kLispDocument[] = {
    {"Functions", [](Call& c, VisualLispDocument& d) { return c.Give(d.Functions()); }},
};

constexpr Member<VisualLispFunctions> kLispFunctions[] = {
    {"Item", [](Call& c, VisualLispFunctions& f) { return c.Give(f.Item(c.Text(0))); }},
};

constexpr Member<VisualLispFunction> kLispFunction[] = {
    {"funcall", [](Call& c, VisualLispFunction& f) {
       std::vector<LispArgument> arguments;
       // Every argument must be a text or a value returned by an earlier call. A number or any
       // other kind raises TypeMismatch through Object.
       for (std::size_t i = 0; i < c.Count(); ++i) {
         if (std::holds_alternative<std::string>(c.At(i))) {
           arguments.emplace_back(c.Text(i));
         } else {
           arguments.emplace_back(c.Object<const LispObject>(i));
         }
       }
       // The result is itself stored, so it can be printed or passed to a later funcall.
       return c.Give(f.funcall(arguments)); }},
};

// The default member is the only one, and it prints the value, so reading the object itself gives
// its text.
constexpr Member<const LispObject> kLispValue[] = {
    {kDefaultMember, [](Call&, const LispObject& v) { return Text(v.Print()); }},
};

// Holds a copy of a text's colour. Reading TrueColor makes one, SetRGB changes only that copy, and
// writing TrueColor back applies it to the text.
constexpr Member<ColorObject> kColor[] = {
    {"Red", [](Call&, ColorObject& o) { return Long(o.color.red); }},
    {"Green", [](Call&, ColorObject& o) { return Long(o.color.green); }},
    {"Blue", [](Call&, ColorObject& o) { return Long(o.color.blue); }},
    {"SetRGB", [](Call& c, ColorObject& o) {
       // Each part goes through Long and must lie in 0..255: 12.6 becomes 13, and 256 raises
       // InvalidCall. Braced initialisation evaluates part(0), part(1) and part(2) in that order.
       const auto part = [&](std::size_t i) {
         const long v = c.Long(i);
         if (v < 0 || v > 255) Raise(ErrorNumber::InvalidCall);
         return static_cast<std::uint8_t>(v);
       };
       o.color = TrueColor{part(0), part(1), part(2)};
       return WireValue{}; }},
};

// Members that every entity has. RunEntity reaches them only when the entity's own kind has no
// member of that name.
constexpr Member<Entity> kEntity[] = {
    {"ObjectName", [](Call&, Entity& e) { return Text(e.ObjectName()); }},
    {"Layer", [](Call&, Entity& e) { return Text(e.Layer()); }, [](Call& c, Entity& e) { e.SetLayer(c.Text(0)); }},
    {"Color", [](Call&, Entity& e) { return Long(e.Color()); }, [](Call& c, Entity& e) { e.SetColor(static_cast<int>(c.Long(0))); }},
    {"Linetype", [](Call&, Entity& e) { return Text(e.Linetype()); }, [](Call& c, Entity& e) { e.SetLinetype(c.Text(0)); }},
    {"Lineweight", [](Call&, Entity& e) { return Long(e.Lineweight()); }, [](Call& c, Entity& e) { e.SetLineweight(static_cast<int>(c.Long(0))); }},
    {"Delete", [](Call&, Entity& e) { e.Delete(); return WireValue{}; }},
    {"Update", [](Call&, Entity& e) { e.Update(); return WireValue{}; }},
    {"GetBoundingBox", [](Call& c, Entity& e) {
       // The corners come back through arguments 0 and 1 as double arrays, so the caller must pass
       // both; the result itself is empty.
       BoundingBox box = e.GetBoundingBox();
       c.Output(0, Point(std::move(box.minPoint)));
       c.Output(1, Point(std::move(box.maxPoint)));
       return WireValue{}; }},
    {"ScaleEntity", [](Call& c, Entity& e) { e.ScaleEntity(c.Points(0), c.Number(1)); return WireValue{}; }},
    {"GetXData", [](Call& c, Entity& e) {
       const std::string application = c.Text(0);
       const std::vector<std::string> texts = e.GetXData(application);
       // With no data the result is empty and the output slots stay as constructed.
       if (texts.empty()) return WireValue{};
       // Group code 1001 carries the application name and code 1000 carries each text. Texts a and
       // b give codes 1001, 1000, 1000 and values app, a, b, returned in arguments 1 and 2.
       Shorts codes{1001};
       Strings values{application};
       for (const std::string& text : texts) {
         codes.push_back(1000);
         values.push_back(text);
       }
       c.Output(1, std::move(codes));
       c.Output(2, std::move(values));
       return WireValue{}; }},
    {"SetXData", [](Call& c, Entity& e) {
       const auto* codes = std::get_if<Shorts>(&c.At(0));
       const auto* values = std::get_if<Strings>(&c.At(1));
       // The arrays must have the same non-zero length and start with code 1001. The first value
       // names the application and the rest become its texts, so codes 1001, 1000 with values app,
       // a store one text.
       if (codes == nullptr || values == nullptr || codes->size() != values->size() || codes->empty() || codes->front() != 1001) Raise(ErrorNumber::TypeMismatch);
       e.SetXData(values->front(), std::vector<std::string>(values->begin() + 1, values->end()));
       return WireValue{}; }},
};

// Each of these tables serves one entity kind. Some share names such as Coordinates or Rotation,
// and the entity's actual kind decides which table answers.
constexpr Member<Line> kLine[] = {
    {"StartPoint", [](Call&, Line& l) { return Point(l.StartPoint()); }},
    {"EndPoint", [](Call&, Line& l) { return Point(l.EndPoint()); }},
};

constexpr Member<LightWeightPolyline> kLightWeightPolyline[] = {
    {"Coordinates", [](Call&, LightWeightPolyline& p) { return Point(p.Coordinates()); }},
    {"ConstantWidth", [](Call&, LightWeightPolyline& p) { return WireValue(p.ConstantWidth()); }, [](Call& c, LightWeightPolyline& p) { p.SetConstantWidth(c.Number(0)); }},
    {"Closed", [](Call&, LightWeightPolyline& p) { return WireValue(p.Closed()); }, [](Call& c, LightWeightPolyline& p) { p.SetClosed(c.Flag(0)); }},
};

constexpr Member<Polyline> kPolyline[] = {
    {"Coordinates", [](Call&, Polyline& p) { return Point(p.Coordinates()); }},
    {"Closed", [](Call&, Polyline& p) { return WireValue(p.Closed()); }},
};

constexpr Member<Dimension> kDimension[] = {
    {"StyleName", [](Call&, Dimension& d) { return Text(d.StyleName()); }, [](Call& c, Dimension& d) { d.SetStyleName(c.Text(0)); }},
    {"ScaleFactor", [](Call&, Dimension& d) { return WireValue(d.ScaleFactor()); }, [](Call& c, Dimension& d) { d.SetScaleFactor(c.Number(0)); }},
    {"LinearScaleFactor", [](Call&, Dimension& d) { return WireValue(d.LinearScaleFactor()); }, [](Call& c, Dimension& d) { d.SetLinearScaleFactor(c.Number(0)); }},
    {"TextPosition", [](Call&, Dimension& d) { return Point(d.TextPosition()); }, [](Call& c, Dimension& d) { d.SetTextPosition(c.Points(0)); }},
    {"ExtLine1Point", [](Call&, Dimension& d) { return Point(d.ExtLine1Point()); }},
    {"ExtLine2Point", [](Call&, Dimension& d) { return Point(d.ExtLine2Point()); }},
    {"DimLinePoint", [](Call&, Dimension& d) { return Point(d.DimLinePoint()); }},
    {"Measurement", [](Call&, Dimension& d) { return WireValue(d.Measurement()); }},
};

constexpr Member<DimRotated> kDimRotated[] = {
    {"Rotation", [](Call&, DimRotated& d) { return WireValue(d.Rotation()); }},
};

constexpr Member<PointEntity> kPoint[] = {
    {"Coordinates", [](Call&, PointEntity& p) { return Point(p.Coordinates()); }},
};

// A text without a colour of its own reads as (0, 0, 0), because a missing TrueColor becomes a
// default TrueColor.
constexpr Member<host::Text> kText[] = {
    {"TextString", [](Call&, host::Text& t) { return Text(t.TextString()); }, [](Call& c, host::Text& t) { t.SetTextString(c.Text(0)); }},
    {"Height", [](Call&, host::Text& t) { return WireValue(t.Height()); }, [](Call& c, host::Text& t) { t.SetHeight(c.Number(0)); }},
    {"ScaleFactor", [](Call&, host::Text& t) { return WireValue(t.ScaleFactor()); }, [](Call& c, host::Text& t) { t.SetScaleFactor(c.Number(0)); }},
    {"Rotation", [](Call&, host::Text& t) { return WireValue(t.Rotation()); }, [](Call& c, host::Text& t) { t.SetRotation(c.Number(0)); }},
    {"StyleName", [](Call&, host::Text& t) { return Text(t.StyleName()); }, [](Call& c, host::Text& t) { t.SetStyleName(c.Text(0)); }},
    {"Alignment", [](Call&, host::Text& t) { return Long(t.Alignment()); }, [](Call& c, host::Text& t) { t.SetAlignment(static_cast<int>(c.Long(0))); }},
    {"InsertionPoint", [](Call&, host::Text& t) { return Point(t.InsertionPoint()); }},
    {"TextAlignmentPoint", [](Call&, host::Text& t) { return Point(t.TextAlignmentPoint()); }, [](Call& c, host::Text& t) { t.SetTextAlignmentPoint(c.Points(0)); }},
    {"TrueColor", [](Call& c, host::Text& t) { return c.Give(std::make_shared<ColorObject>(ColorObject{t.TrueColor().value_or(TrueColor{})})); },
                  [](Call& c, host::Text& t) { t.SetTrueColor(c.Object<ColorObject>(0)->color); }},
};

constexpr Member<BlockReference> kBlockReference[] = {
    {"Name", [](Call&, BlockReference& r) { return Text(r.Name()); }},
    {"InsertionPoint", [](Call&, BlockReference& r) { return Point(r.InsertionPoint()); }},
    {"XScaleFactor", [](Call&, BlockReference& r) { return WireValue(r.XScaleFactor()); }},
    {"YScaleFactor", [](Call&, BlockReference& r) { return WireValue(r.YScaleFactor()); }},
    {"ZScaleFactor", [](Call&, BlockReference& r) { return WireValue(r.ZScaleFactor()); }},
    {"Rotation", [](Call&, BlockReference& r) { return WireValue(r.Rotation()); }},
};
// clang-format on

// The members of the entity's own kind first, then those every entity has.
template <class Kind>
std::optional<WireValue> TryKind(Call& c, Entity& e, std::span<const Member<Kind>> members) {
  // dynamic_cast decides whether the entity is of this kind; an entity of another kind returns
  // nothing without any name being looked at.
  if (auto* kind = dynamic_cast<Kind*>(&e)) return TryRun(c, *kind, members);
  return std::nullopt;
}

WireValue RunEntity(Call& c, Entity& e) {
  // Kinds are tried in this order and the first table holding the name wins; an entity of several
  // kinds reaches each of their tables in turn. Only when none matches do the common Entity
  // members get their turn, and an unknown name then raises.
  std::optional<WireValue> r;
  if (!r) r = TryKind<Line>(c, e, kLine);
  if (!r) r = TryKind<LightWeightPolyline>(c, e, kLightWeightPolyline);
  if (!r) r = TryKind<Polyline>(c, e, kPolyline);
  if (!r) r = TryKind<DimRotated>(c, e, kDimRotated);
  if (!r) r = TryKind<Dimension>(c, e, kDimension);
  if (!r) r = TryKind<PointEntity>(c, e, kPoint);
  if (!r) r = TryKind<host::Text>(c, e, kText);
  if (!r) r = TryKind<BlockReference>(c, e, kBlockReference);
  if (r) return std::move(*r);
  return Run<Entity>(c, e, kEntity);
}

WireValue RunContainer(Call& c, EntityContainer& s) {
  // A Block's own members come first, and every other name goes to the common container table.
  if (auto* block = dynamic_cast<Block*>(&s)) {
    if (auto r = TryRun<Block>(c, *block, kBlock)) return std::move(*r);
  }
  return Run<EntityContainer>(c, s, kContainer);
}

// Has one overload per HeldObject alternative, each routing to its table; std::visit needs every
// alternative covered.
struct Dispatcher {
  Call& c;
  WireValue operator()(const std::shared_ptr<Application>& o) { return Run<Application>(c, *o, kApplication); }
  WireValue operator()(const std::shared_ptr<Documents>& o) { return Run<Documents>(c, *o, kDocuments); }
  WireValue operator()(const std::shared_ptr<Document>& o) { return Run<Document>(c, *o, kDocument); }
  WireValue operator()(const std::shared_ptr<EntityContainer>& o) { return RunContainer(c, *o); }
  WireValue operator()(const std::shared_ptr<Blocks>& o) { return Run<Blocks>(c, *o, kBlocks); }
  WireValue operator()(const std::shared_ptr<SelectionSets>& o) { return Run<SelectionSets>(c, *o, kSelectionSets); }
  WireValue operator()(const std::shared_ptr<SelectionSet>& o) { return Run<SelectionSet>(c, *o, kSelectionSet); }
  WireValue operator()(const std::shared_ptr<Entity>& o) { return RunEntity(c, *o); }
  WireValue operator()(const std::shared_ptr<MenuGroups>& o) { return Run<MenuGroups>(c, *o, kMenuGroups); }
  WireValue operator()(const std::shared_ptr<MenuGroup>& o) { return Run<MenuGroup>(c, *o, kMenuGroup); }
  WireValue operator()(const std::shared_ptr<Toolbars>& o) { return Run<Toolbars>(c, *o, kToolbars); }
  WireValue operator()(const std::shared_ptr<Toolbar>& o) { return Run<Toolbar>(c, *o, kToolbar); }
  WireValue operator()(const std::shared_ptr<VisualLispApplication>& o) {
    return Run<VisualLispApplication>(c, *o, kLispApplication);
  }
  WireValue operator()(const std::shared_ptr<VisualLispDocument>& o) {
    return Run<VisualLispDocument>(c, *o, kLispDocument);
  }
  WireValue operator()(const std::shared_ptr<VisualLispFunctions>& o) {
    return Run<VisualLispFunctions>(c, *o, kLispFunctions);
  }
  WireValue operator()(const std::shared_ptr<VisualLispFunction>& o) {
    return Run<VisualLispFunction>(c, *o, kLispFunction);
  }
  WireValue operator()(const std::shared_ptr<const LispObject>& o) { return Run<const LispObject>(c, *o, kLispValue); }
  WireValue operator()(const std::shared_ptr<ColorObject>& o) { return Run<ColorObject>(c, *o, kColor); }
};

}  // namespace

// The application is the only object present from the start, under kApplicationObject; every other
// number comes from Hand.
ObjectModel::ObjectModel(std::shared_ptr<Application> application) {
  objects_.emplace(kApplicationObject, std::move(application));
}

// An unknown or released number throws an Automation error, which Handle turns into a failed
// response.
const HeldObject& ObjectModel::Find(std::uint32_t id) const {
  const auto found = objects_.find(id);
  if (found == objects_.end()) throw RuntimeError(ErrorNumber::Automation, "对象已被释放");
  return found->second;
}

ObjectRef ObjectModel::Hand(HeldObject object) {
  // next_ only increases, so a released number is not handed out again before the counter wraps.
  const std::uint32_t id = next_++;
  objects_.emplace(id, std::move(object));
  return ObjectRef{id};
}

Response ObjectModel::Handle(const Request& request) {
  Response response;
  try {
    // Release drops the model's reference. The application is never released, and an unknown
    // number is ignored.
    if (request.kind == CallKind::Release) {
      if (request.object != kApplicationObject) objects_.erase(request.object);
      return response;
    }
    const HeldObject held = Find(request.object);  // a copy: the call may release objects
    Call call(*this, request, response);
    // The visit chooses the member table from the type of the stored object.
    response.result = std::visit(Dispatcher{call}, held);
  } catch (const RuntimeError& error) {
    // A failure replaces anything already written, outputs included, with a failed response
    // carrying the error text. RuntimeError is caught first so that its own description is kept.
    response = Response{false, error.description(), {}, {}};
  } catch (const std::exception& error) {
    response = Response{false, error.what(), {}, {}};
  }
  return response;
}

}  // namespace bexel::host::stand_in
