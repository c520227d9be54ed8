/*
 * Encodes and decodes the request and response messages as little-endian binary, and frames them
 * with a 4-byte length. Writer appends integers, texts, doubles and tagged values. Reader reads
 * them back in the same order and throws std::runtime_error on truncated, oversized or trailing
 * data. A value's tag is its index in WireValue, so the alternatives' order and Reader's switch
 * must stay in step. Decoding accepts a body only when every byte is consumed.
 */
#include "host/stand_in/wire.h"

#include <cstring>
#include <stdexcept>

namespace bexel::host::stand_in {
namespace {

// Builds a message body in memory. Take moves it out, leaving the writer empty.
class Writer {
 public:
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  // Least significant byte first: 0x01020304 is written as 04 03 02 01.
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // A 32-bit byte count and then the raw bytes, with no terminator.
  void Text(std::string_view text) {
    U32(static_cast<std::uint32_t>(text.size()));
    out_.append(text);
  }
  // The double's bit pattern goes out as a 64-bit integer, so the value reads back exactly.
  void Double(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
  }
  void Value(const WireValue& value) {
    // The tag byte is the variant index (0 empty through 11 objects), followed by the
    // alternative's payload.
    U8(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& v) { Payload(v); }, value);
  }
  std::string Take() { return std::move(out_); }

 private:
  void Payload(const std::monostate&) {}
  void Payload(const Missing&) {}
  void Payload(bool v) { U8(v ? 1 : 0); }
  // Sign-extended to 32 bits: -1 goes out as FF FF FF FF, and Reader narrows it back.
  void Payload(std::int16_t v) { U32(static_cast<std::uint32_t>(static_cast<std::int32_t>(v))); }
  void Payload(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Payload(double v) { Double(v); }
  void Payload(const std::string& v) { Text(v); }
  void Payload(const ObjectRef& v) { U32(v.id); }
  template <class T>
  void Payload(const std::vector<T>& items) {
    U32(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) Payload(item);
  }

  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // Every read goes through Need, so a short body throws instead of reading past the end.
  std::uint8_t U8() {
    Need(1);
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return v;
  }
  std::uint64_t U64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(U8()) << (8 * i);
    return v;
  }
  std::string Text() {
    const std::uint32_t size = U32();
    Need(size);
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  double Double() {
    const std::uint64_t bits = U64();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // The cases must follow the order of WireValue's alternatives, because Writer tags each value
  // with its index.
  WireValue Value() {
    switch (U8()) {
      case 0: return std::monostate{};
      case 1: return Missing{};
      case 2: return U8() != 0;
      case 3: return static_cast<std::int16_t>(static_cast<std::int32_t>(U32()));
      case 4: return static_cast<std::int32_t>(U32());
      case 5: return Double();
      case 6: return Text();
      case 7: return ObjectRef{U32()};
      case 8: return Items<double>([this] { return Double(); });
      case 9: return Items<std::string>([this] { return Text(); });
      case 10:
        return Items<std::int16_t>([this] { return static_cast<std::int16_t>(static_cast<std::int32_t>(U32())); });
      case 11: return Items<ObjectRef>([this] { return ObjectRef{U32()}; });
      default: throw std::runtime_error("unknown value type in a host message");
    }
  }
  // Every item takes at least one byte, so a count larger than the bytes left must be wrong. The
  // check keeps reserve and the loops from being driven by a forged count.
  std::uint32_t Count() {
    const std::uint32_t n = U32();
    if (n > bytes_.size() - at_) throw std::runtime_error("a host message holds more items than bytes");
    return n;
  }
  // Called last, so a body with trailing bytes is refused.
  void End() const {
    if (at_ != bytes_.size()) throw std::runtime_error("a host message has bytes after its end");
  }

 private:
  // Written as a comparison with the remaining bytes, so that at_ + n cannot overflow. at_ never
  // passes the size.
  void Need(std::size_t n) const {
    if (n > bytes_.size() - at_) throw std::runtime_error("a host message ends early");
  }
  template <class T, class Read>
  std::vector<T> Items(Read read) {
    const std::uint32_t n = Count();
    std::vector<T> items;
    items.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) items.push_back(read());
    return items;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// The layout is: object number, call kind byte, member text, argument count, tagged arguments.
// DecodeRequest reads them back in the same order.
std::string Encode(const Request& request) {
  Writer w;
  w.U32(request.object);
  w.U8(static_cast<std::uint8_t>(request.kind));
  w.Text(request.member);
  w.U32(static_cast<std::uint32_t>(request.arguments.size()));
  for (const WireValue& argument : request.arguments) w.Value(argument);
  return w.Take();
}

std::string Encode(const Response& response) {
  Writer w;
  w.U8(response.ok ? 1 : 0);
  w.Text(response.error);
  w.Value(response.result);
  w.U32(static_cast<std::uint32_t>(response.outputs.size()));
  for (const WireValue& output : response.outputs) w.Value(output);
  return w.Take();
}

Request DecodeRequest(std::string_view bytes) {
  Reader r(bytes);
  Request request;
  request.object = r.U32();
  const std::uint8_t kind = r.U8();
  // The kind is checked before the cast, so only Get, Put and Release come out.
  if (kind < 1 || kind > 3) throw std::runtime_error("unknown call kind in a host message");
  request.kind = static_cast<CallKind>(kind);
  request.member = r.Text();
  for (std::uint32_t n = r.Count(); n > 0; --n) request.arguments.push_back(r.Value());
  r.End();
  return request;
}

Response DecodeResponse(std::string_view bytes) {
  Reader r(bytes);
  Response response;
  response.ok = r.U8() != 0;
  response.error = r.Text();
  response.result = r.Value();
  for (std::uint32_t n = r.Count(); n > 0; --n) response.outputs.push_back(r.Value());
  r.End();
  return response;
}

// Example: a 300-byte body gets the header 2C 01 00 00.
std::string Frame(const std::string& body) {
  std::string framed(4, '\0');
  const auto size = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) framed[static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
  return framed + body;
}

// Reads the header the same way Frame writes it. A length above kMaxMessage (64 MiB) throws before
// any body is read.
std::uint32_t FrameLength(const unsigned char header[4]) {
  std::uint32_t size = 0;
  for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(header[i]) << (8 * i);
  if (size > kMaxMessage) throw std::runtime_error("a host message is too long");
  return size;
}

}  // namespace bexel::host::stand_in
