/*
 * Adapts each automation method of clsBexel. A function per method converts the arguments by their
 * written position, calls the plug-in and wraps its result in a Variant. The kMethods table pairs
 * each function with the name and argument count that the dispatch object checks. A conversion
 * that fails with a type mismatch or an overflow becomes an ArgumentMismatch, which is reported
 * against that argument; any other error passes through as an error of the method.
 */
#include "automation_server/dispatch_methods.h"

#include <optional>
#include <string>

#include "common/error.h"
#include "host/automation/application.h"
#include "host/automation/dispatch.h"

namespace bexel::automation_server {
namespace {

namespace au = host::automation;
using au::Variant;

// Converts one argument; a value of the wrong type is the caller's mistake (a type mismatch
// reported against that argument), not an error of the method.
template <class Convert>
auto Argument(const CallArguments& arguments, unsigned index, Convert convert) {
  try {
    return convert(arguments.At(index));
  } catch (const RuntimeError& error) {
    // Only type mismatch and overflow count as the caller's mistake; every other error is rethrown
    // unchanged.
    if (error.number() != ErrorNumber::TypeMismatch && error.number() != ErrorNumber::Overflow) throw;
    // Converts the written index to a position counted from the last argument: with 4 arguments,
    // index 0 becomes 3 and index 3 becomes 0.
    throw ArgumentMismatch{arguments.Count() - 1 - index};
  }
}

// Each helper converts the argument at a written index to the type the plug-in method takes; Long
// is 32 bits and Integer 16.
double Double(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToDouble); }
float Float(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToFloat); }
std::int32_t Long(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToLong); }
std::int16_t Integer(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToShort); }
std::string String(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToString); }
host::Coordinates Points(const CallArguments& a, unsigned i) { return Argument(a, i, au::ToCoordinates); }

// The host application an argument holds; Nothing stays empty, so that the method's own
// error trap reports the missing object.
std::shared_ptr<host::Application> Application(const CallArguments& a, unsigned i) {
  IDispatch* object = Argument(a, i, au::ToDispatch);
  // A Nothing argument yields no dispatch pointer, and so an empty application.
  if (object == nullptr) return nullptr;
  return au::WrapApplication(au::Dispatch::Adopt(object));
}

// The colour object's red, green and blue; Nothing gives no colour.
std::optional<host::TrueColor> Color(const CallArguments& a, unsigned i) {
  IDispatch* object = Argument(a, i, au::ToDispatch);
  if (object == nullptr) return std::nullopt;
  const au::Dispatch color = au::Dispatch::Adopt(object);
  // Each part is read as a named property and cut to 8 bits, so 256 wraps to 0. A failure here is
  // not wrapped by Argument and surfaces as a method error.
  const auto part = [&](const char* name) { return static_cast<std::uint8_t>(au::ToLong(*color.Get(name).get())); };
  return host::TrueColor{part("Red"), part("Green"), part("Blue")};
}

// Builds a VT_I2 variant by hand for methods whose result is a 16-bit integer.
Variant Short(std::int16_t value) {
  Variant out;
  V_VT(out.get()) = VT_I2;
  V_I2(out.get()) = value;
  return out;
}

// Arguments are read in written order from 0; the number read here must agree with that method's
// count in kMethods.
Variant shouhg38(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromLong(b.shouhg38(Application(a, 0), Long(a, 1), Points(a, 2), Double(a, 3)));
}
Variant gh6ds3g5(plugin::clsBexel& b, const CallArguments& a) {
  b.gh6ds3g5(Float(a, 0));
  // A method without a result returns an empty Variant.
  return Variant();
}
Variant jkdf4u(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromStrings(b.jkdf4u(Color(a, 0), Float(a, 1), String(a, 2), String(a, 3)));
}
Variant lac3df(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.lac3df(Points(a, 0), Points(a, 1), String(a, 2), Integer(a, 3)));
}
Variant j1hkqlk(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.j1hkqlk(Points(a, 0), String(a, 1), Integer(a, 2), Integer(a, 3)));
}
Variant k1gjdfh(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.k1gjdfh(Points(a, 0), Points(a, 1), Points(a, 2), Double(a, 3)));
}
Variant rgaslkqt(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.rgaslkqt(Points(a, 0), Points(a, 1), Points(a, 2), Points(a, 3), Double(a, 4)));
}
Variant kauqmdh(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.kauqmdh(Points(a, 0), Points(a, 1), Points(a, 2)));
}
Variant qwpzmasf(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromBool(b.qwpzmasf(Points(a, 0), Points(a, 1), Points(a, 2), Points(a, 3)));
}
Variant QiangLin(plugin::clsBexel& b, const CallArguments& a) {
  return au::FromString(b.QiangLin(Application(a, 0), Double(a, 1), String(a, 2), Long(a, 3)));
}
// These ignore their arguments; their count of 0 in the table makes Invoke refuse any argument
// before they run.
Variant DaKong(plugin::clsBexel& b, const CallArguments& /*a*/) { return au::FromStrings(b.DaKong()); }
Variant dfhrstas(plugin::clsBexel& b, const CallArguments& /*a*/) { return au::FromBool(b.dfhrstas()); }
Variant CadTB(plugin::clsBexel& b, const CallArguments& a) { return Short(b.CadTB(Application(a, 0))); }

// clang-format off
constexpr DispatchMethod kMethods[] = {
    {L"shouhg38", 4, &shouhg38},
    {L"gh6ds3g5", 1, &gh6ds3g5},
    {L"jkdf4u",   4, &jkdf4u},
    {L"lac3df",   4, &lac3df},
    {L"j1hkqlk",  4, &j1hkqlk},
    {L"k1gjdfh",  4, &k1gjdfh},
    {L"rgaslkqt", 5, &rgaslkqt},
    {L"kauqmdh",  3, &kauqmdh},
    {L"qwpzmasf", 4, &qwpzmasf},
    {L"QiangLin", 4, &QiangLin},
    {L"DaKong",   0, &DaKong},
    {L"dfhrstas", 0, &dfhrstas},
    {L"CadTB",    1, &CadTB},
};
// clang-format on

}  // namespace

// The table's order is the interface: a method's dispatch id is its index plus one, so reordering
// or inserting entries changes the ids callers hold.
std::span<const DispatchMethod> DispatchMethods() { return kMethods; }

}  // namespace bexel::automation_server
