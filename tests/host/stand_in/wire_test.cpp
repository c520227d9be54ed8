/*
 * Tests the binary encoding of requests and responses and the length frame around them. Each value
 * kind must decode to exactly what was encoded. A message that is truncated, longer than expected
 * or malformed must throw std::runtime_error, and FrameLength must reject oversized lengths.
 */
#include "host/stand_in/wire.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bexel::host::stand_in {
namespace {

// The arguments cover every value kind, including empty arrays, a zero object reference, non-ASCII
// text and extreme doubles.
TEST(WireTest, EveryValueKindReadsBackAsWritten) {
  Request request{7, CallKind::Put, "TextString", {}};
  // clang-format off
  request.arguments = {
      std::monostate{}, Missing{}, true, std::int16_t{-1001}, std::int32_t{-2000000000}, -0.125,
      std::string("H-0墙檩"), ObjectRef{42}, Doubles{1.5, -2, 1e300}, Strings{"", "标注"},
      Shorts{1001, 1000}, Objects{ObjectRef{3}, ObjectRef{0}}, Doubles{},
  };
  // clang-format on
  const Request back = DecodeRequest(Encode(request));
  EXPECT_EQ(back.object, 7u);
  EXPECT_EQ(back.kind, CallKind::Put);
  EXPECT_EQ(back.member, "TextString");
  EXPECT_EQ(back.arguments, request.arguments);

  // A failed response still carries its result and outputs, and these must survive encoding as
  // well.
  Response response{false, "图层“X”不存在", Doubles{1, 2, 3}, {std::monostate{}, Strings{"a"}}};
  const Response answer = DecodeResponse(Encode(response));
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.error, response.error);
  EXPECT_EQ(answer.result, response.result);
  EXPECT_EQ(answer.outputs, response.outputs);
}

TEST(WireTest, DamagedMessagesAreRefused) {
  const std::string good = Encode(Request{1, CallKind::Get, "AddLine", {Doubles{0, 0, 0}, Doubles{1, 0, 0}}});
  // Every shortened message, one with a byte after its end, an unknown kind and value type.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // Every proper prefix, the empty one included, must be refused rather than decoded with
    // defaults filled in.
    EXPECT_THROW(DecodeRequest(good.substr(0, n)), std::runtime_error) << n;
  }
  EXPECT_THROW(DecodeRequest(good + "x"), std::runtime_error);
  std::string badKind = good;
  // The test treats byte 4 as the call kind, the byte after the object id, and puts an unused kind
  // there.
  badKind[4] = 9;
  EXPECT_THROW(DecodeRequest(badKind), std::runtime_error);
  std::string badType = Encode(Request{1, CallKind::Get, "", {true}});
  // With a single boolean argument, the test treats the byte before the last as that argument's
  // type tag.
  badType[badType.size() - 2] = 99;
  EXPECT_THROW(DecodeRequest(badType), std::runtime_error);
  // An array that claims more items than the message holds is refused before allocating them.
  std::string huge = Encode(Request{1, CallKind::Get, "", {Doubles{}}});
  // The last four bytes hold the empty array's item count. A huge count must be refused because
  // the message has too few bytes left to hold the items.
  huge.replace(huge.size() - 4, 4, std::string("\xff\xff\xff\x7f", 4));
  EXPECT_THROW(DecodeRequest(huge), std::runtime_error);
}

TEST(WireTest, FrameCarriesTheLengthAndRefusesOversizedOnes) {
  // Framing 300 bytes gives 304: a four-byte length goes ahead of the body.
  const std::string framed = Frame(std::string(300, 'x'));
  ASSERT_EQ(framed.size(), 304u);
  EXPECT_EQ(FrameLength(reinterpret_cast<const unsigned char*>(framed.data())), 300u);
  // A header of four 0xff bytes announces a length larger than FrameLength accepts.
  const unsigned char tooLong[4] = {0xff, 0xff, 0xff, 0xff};
  EXPECT_THROW(FrameLength(tooLong), std::runtime_error);
}

}  // namespace
}  // namespace bexel::host::stand_in
