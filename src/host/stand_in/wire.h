#pragma once
// The messages between the host's automation proxy (a Windows DLL) and the host server that
// keeps the drawing: a call on one of the server's objects by member name with its arguments,
// and the answer (a value and the values of by-reference arguments, or the host's error text).
// Each message is a 4-byte little-endian length followed by that many bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bexel::host::stand_in {

// An argument the caller left out (an optional parameter).
struct Missing {
  friend bool operator==(const Missing&, const Missing&) = default;
};
// One of the server's objects, by its number; 0 is Nothing.
struct ObjectRef {
  std::uint32_t id = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};
using Doubles = std::vector<double>;
using Strings = std::vector<std::string>;
using Shorts = std::vector<std::int16_t>;
using Objects = std::vector<ObjectRef>;

// Empty, missing, boolean, 16-bit and 32-bit integers, double, UTF-8 text, object, and arrays.
using WireValue = std::variant<std::monostate, Missing, bool, std::int16_t, std::int32_t, double, std::string,
                               ObjectRef, Doubles, Strings, Shorts, Objects>;

// What a call does with the member.
enum class CallKind : std::uint8_t {
  Get = 1,      // a property read or a method call
  Put = 2,      // a property write: the one argument is the new value
  Release = 3,  // the caller lets go of the object (no member, no arguments)
};

// The object's default member (its value), as automation asks for it without a name.
inline constexpr const char* kDefaultMember = "";

struct Request {
  std::uint32_t object = 0;
  CallKind kind = CallKind::Get;
  std::string member;
  std::vector<WireValue> arguments;
};

struct Response {
  bool ok = true;
  std::string error;  // the host's description, when refused
  WireValue result;
  // One per argument: the value a by-reference argument comes back with (empty: unchanged).
  std::vector<WireValue> outputs;
};

std::string Encode(const Request& request);
std::string Encode(const Response& response);
// A message body that does not read back raises std::runtime_error.
Request DecodeRequest(std::string_view bytes);
Response DecodeResponse(std::string_view bytes);

// The 4-byte length that goes before a message body.
std::string Frame(const std::string& body);
// The length a 4-byte header gives; bodies above kMaxMessage are refused.
inline constexpr std::uint32_t kMaxMessage = 64u << 20;
std::uint32_t FrameLength(const unsigned char header[4]);

}  // namespace bexel::host::stand_in
