#include "host/stand_in/object_model.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "host/embedded/application.h"
#include "host/embedded/document.h"
#include "host/stand_in/host_server.h"
#include "support/temp_root.h"

namespace bexel::host::stand_in {
namespace {

// A caller of the object model, as the proxy calls it.
class ObjectModelTest : public ::testing::Test {
 protected:
  // Passes the request straight to the model and returns the response unchecked, so tests can
  // inspect refusals.
  Response Call(std::uint32_t object, const std::string& member, std::vector<WireValue> arguments = {},
                CallKind kind = CallKind::Get) {
    return model_.Handle(Request{object, kind, member, std::move(arguments)});
  }
  // A call that must succeed.
  WireValue Get(std::uint32_t object, const std::string& member, std::vector<WireValue> arguments = {}) {
    const Response response = Call(object, member, std::move(arguments));
    EXPECT_TRUE(response.ok) << member << ": " << response.error;
    return response.result;
  }
  // The result must be an ObjectRef with a nonzero id; otherwise the test fails and 0 is returned.
  std::uint32_t Object(std::uint32_t object, const std::string& member, std::vector<WireValue> arguments = {}) {
    const WireValue result = Get(object, member, std::move(arguments));
    const auto* ref = std::get_if<ObjectRef>(&result);
    EXPECT_TRUE(ref != nullptr && ref->id != 0) << member;
    return ref != nullptr ? ref->id : 0;
  }
  // A property write sends the new value as the only argument, with CallKind::Put.
  void Put(std::uint32_t object, const std::string& member, WireValue value) {
    const Response response = Call(object, member, {std::move(value)}, CallKind::Put);
    EXPECT_TRUE(response.ok) << member << ": " << response.error;
  }
  // Walks application, ActiveDocument, ModelSpace; the document id handed out on the way stays
  // live in the model.
  std::uint32_t ModelSpace() { return Object(Object(kApplicationObject, "ActiveDocument"), "ModelSpace"); }

  testing::TempRoot root_;
  // The model shares this application, so tests can compare answers on the wire with direct calls
  // on app_.
  std::shared_ptr<embedded::ApplicationImpl> app_ = embedded::ApplicationImpl::Start();
  ObjectModel model_{app_};
};

TEST_F(ObjectModelTest, EntitiesMadeByNameLandInTheDrawingAndItsDxf) {
  const std::uint32_t document = Object(kApplicationObject, "ActiveDocument");
  const std::uint32_t space = Object(document, "modelspace");  // names in any case
  const std::uint32_t line = Object(space, "AddLine", {Doubles{0, 0, 0}, Doubles{6000, 0, 0}});
  Put(line, "Layer", std::string("H-0墙檩"));
  Put(line, "Color", std::int16_t{7});
  EXPECT_EQ(Get(line, "ObjectName"), WireValue(std::string("AcDbLine")));
  EXPECT_EQ(Get(line, "EndPoint"), WireValue(Doubles{6000, 0, 0}));
  const std::uint32_t polyline = Object(space, "AddLightWeightPolyline", {Doubles{0, 0, 100, 0, 100, 50}});
  Put(polyline, "Closed", true);
  const std::uint32_t text = Object(space, "AddText", {std::string("GL-1"), Doubles{10, 20, 0}, 350.0});
  const std::uint32_t color = Object(text, "TrueColor");
  // Methods such as SetRGB and AddLine go out with the default Get kind, just like property reads.
  Get(color, "SetRGB", {std::int16_t{255}, std::int16_t{0}, std::int16_t{0}});
  // The colour object is passed back by its id, and the text takes on its RGB value.
  Put(text, "TrueColor", ObjectRef{color});
  EXPECT_EQ(Get(space, "Count"), WireValue(std::int32_t{3}));

  std::filesystem::create_directories(root_.path() / "c" / "out");
  // The test creates the c/out directory under the temporary root first, because the C:\out path
  // is written there.
  const Response saved = Call(document, "SaveAs", {std::string("C:\\out\\member.dxf")});
  ASSERT_TRUE(saved.ok) << saved.error;
  // Reopening the DXF with the embedded document class checks what reached the file rather than
  // the live objects.
  const auto reopened = embedded::DocumentImpl::Open(root_.path() / "c" / "out" / "member.dxf");
  const auto entities = reopened->ModelSpace();
  ASSERT_EQ(entities->Count(), 3);
  EXPECT_EQ(entities->Item(0)->Layer(), "H-0墙檩");
  EXPECT_EQ(entities->Item(0)->Color(), 7);
  EXPECT_TRUE(std::dynamic_pointer_cast<LightWeightPolyline>(entities->Item(1))->Closed());
  const auto written = std::dynamic_pointer_cast<Text>(entities->Item(2));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->TextString(), "GL-1");
  EXPECT_EQ(written->TrueColor(), (TrueColor{255, 0, 0}));
}

// Every case is called while the array is built, so the model handles the calls in this order. An
// empty expected text only requires that some error text comes back, because find("") always
// returns 0.
TEST_F(ObjectModelTest, RefusedCallsAnswerWithTheHostsText) {
  const std::uint32_t document = Object(kApplicationObject, "ActiveDocument");
  const std::uint32_t space = Object(document, "ModelSpace");
  const std::uint32_t line = Object(space, "AddLine", {Doubles{0, 0, 0}, Doubles{1, 0, 0}});
  const std::uint32_t sets = Object(document, "SelectionSets");
  struct Case {
    const char* what;
    Response response;
    std::string error;  // a part of the description
  };
  // clang-format off
  const Case cases[] = {
      {"unknown member",        Call(line, "NoSuchMember"),                                   "NoSuchMember"},
      {"text for a point",      Call(space, "AddLine", {std::string("a"), Doubles{1, 0, 0}}),  "类型不匹配"},
      {"argument left out",     Call(space, "AddLine", {Doubles{0, 0, 0}}),                    "无效的过程调用或参数"},
      {"read-only property",    Call(line, "ObjectName", {std::string("x")}, CallKind::Put),   "只读"},
      {"host refuses a layer",  Call(line, "Layer", {std::string("No|Layer")}, CallKind::Put), ""},
      {"missing selection set", Call(sets, "Item", {std::string("无此选择集")}),                 ""},
      {"object never handed",   Call(999, "Count"),                                           "对象已被释放"},
      {"Nothing as an object",  Call(document, "Export", {std::string("C:\\x"), std::string("wmf"), ObjectRef{0}}), "对象变量"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_FALSE(c.response.ok) << c.what;
    EXPECT_FALSE(c.response.error.empty()) << c.what;
    EXPECT_NE(c.response.error.find(c.error), std::string::npos) << c.what << ": " << c.response.error;
  }
  // A refused property keeps the entity as it was.
  EXPECT_EQ(Get(line, "Layer"), WireValue(std::string("0")));
}

TEST_F(ObjectModelTest, ByReferenceArgumentsComeBackAsOutputs) {
  const std::uint32_t space = ModelSpace();
  const std::uint32_t line = Object(space, "AddLine", {Doubles{1, 2, 0}, Doubles{5, 9, 0}});
  // Two empty arguments stand for the caller's by-reference variables; the line's two corners come
  // back in outputs in that order.
  const Response box = Call(line, "GetBoundingBox", {std::monostate{}, std::monostate{}});
  ASSERT_TRUE(box.ok) << box.error;
  EXPECT_EQ(box.outputs, (std::vector<WireValue>{Doubles{1, 2, 0}, Doubles{5, 9, 0}}));

  const Response none = Call(line, "GetXData", {std::string("TRABEX"), std::monostate{}, std::monostate{}});
  EXPECT_EQ(none.outputs, (std::vector<WireValue>(3)));  // no data: the caller's variables stay empty
  // SetXData takes parallel arrays of type codes and values. GetXData's outputs keep one slot per
  // argument, so the codes and values land at positions 1 and 2.
  Get(line, "SetXData", {Shorts{1001, 1000, 1000}, Strings{"TRABEX", "GL-1", "H600"}});
  const Response data = Call(line, "GetXData", {std::string("TRABEX"), std::monostate{}, std::monostate{}});
  ASSERT_EQ(data.outputs.size(), 3u);
  EXPECT_EQ(data.outputs[1], WireValue(Shorts{1001, 1000, 1000}));
  EXPECT_EQ(data.outputs[2], WireValue(Strings{"TRABEX", "GL-1", "H600"}));
}

TEST_F(ObjectModelTest, ReleasedObjectsAreForgottenButTheApplicationStays) {
  // The count taken before shows that handing out ids adds live entries.
  const std::size_t before = model_.LiveObjects();
  const std::uint32_t space = ModelSpace();
  const std::uint32_t line = Object(space, "AddLine", {Doubles{0, 0, 0}, Doubles{1, 0, 0}});
  EXPECT_GT(model_.LiveObjects(), before);
  // Release needs no member name. Afterwards the line's id is refused, while the released
  // application id still answers.
  Call(line, "", {}, CallKind::Release);
  EXPECT_FALSE(Call(line, "Layer").ok);
  Call(kApplicationObject, "", {}, CallKind::Release);
  EXPECT_TRUE(Call(kApplicationObject, "Version").ok);
  // The entity itself stays in the drawing: only the caller's handle went.
  EXPECT_EQ(Get(space, "Count"), WireValue(std::int32_t{1}));
}

TEST_F(ObjectModelTest, LispValuesPrintThroughTheirDefaultMember) {
  // The interface object is obtained by its ProgID; its functions are then looked up by name and
  // called through funcall.
  const std::uint32_t lisp = Object(kApplicationObject, "GetInterfaceObject", {std::string("VL.Application.16")});
  const std::uint32_t functions = Object(Object(lisp, "ActiveDocument"), "Functions");
  const std::uint32_t read = Object(functions, "Item", {std::string("read")});
  const std::uint32_t eval = Object(functions, "Item", {std::string("eval")});
  // A value of one call is the argument of the next, and prints through the default member.
  const std::uint32_t expression = Object(read, "funcall", {std::string("(quote c:tb)")});
  const std::uint32_t value = Object(eval, "funcall", {ObjectRef{expression}});
  // Reading the default member prints the value, and the symbol comes back in upper case.
  EXPECT_EQ(Get(value, kDefaultMember), WireValue(std::string("C:TB")));
}

// The server end to end over a socket: the port file, one call, and the end when the proxy goes.
TEST_F(ObjectModelTest, ServerAnswersOverItsSocketUntilTheProxyCloses) {
  const std::filesystem::path portFile = root_.path() / "port";
  // Serve runs on another thread and returns when the connection closes.
  auto served = std::async(std::launch::async, [&] { return Serve(model_, portFile, 20); });
  int port = 0;
  // Polls the port file every 25 ms, 400 times at most (about 10 seconds), until Serve has written
  // a port number.
  for (int i = 0; i < 400 && port == 0; ++i) {
    std::ifstream in(portFile);
    if (!(in >> port)) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_GT(port, 0);
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The encoded request is framed with a four-byte length header; the response uses the same
  // layout.
  const std::string message = Frame(Encode(Request{kApplicationObject, CallKind::Get, "Version", {}}));
  ASSERT_EQ(::write(fd, message.data(), message.size()), static_cast<ssize_t>(message.size()));
  unsigned char header[4];
  // Reads the header first, then exactly as many body bytes as FrameLength reports.
  ASSERT_EQ(::read(fd, header, 4), 4);
  std::string body(FrameLength(header), '\0');
  ASSERT_EQ(::read(fd, body.data(), body.size()), static_cast<ssize_t>(body.size()));
  EXPECT_EQ(DecodeResponse(body).result, WireValue(app_->Version()));
  ::close(fd);
  // Closing the socket ends Serve, which must then return 0.
  EXPECT_EQ(served.get(), 0);
}

}  // namespace
}  // namespace bexel::host::stand_in
