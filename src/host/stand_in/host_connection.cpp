/*
 * Keeps one process-wide TCP socket to the host server on the loopback address and carries framed
 * requests and answers over it. CallHost connects when needed, sends one framed request, reads the
 * 4-byte length header and then exactly that many body bytes, and decodes them. Every socket
 * failure goes through Fail, which closes the socket and resets gSocket, so the next call
 * reconnects from scratch. ReleaseOnHost sends only over a connection that already exists and
 * swallows any error.
 */
#include "host/stand_in/host_connection.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bexel::host::stand_in {
namespace {

// INVALID_SOCKET means not connected. ConnectToHost, Fail and ReleaseOnHost all test or reset it.
SOCKET gSocket = INVALID_SOCKET;

// A missing variable, an empty one or one of 64 or more characters gives an empty string.
// GetEnvironmentVariableW returns 0 for a missing variable and the needed size when the buffer is
// too small.
std::string Variable(const wchar_t* name) {
  wchar_t value[64] = {};
  const DWORD length = ::GetEnvironmentVariableW(name, value, 64);
  if (length == 0 || length >= 64) return {};
  std::string text;
  // Each wide character is narrowed one by one, which keeps a digit string such as "5050" intact.
  for (DWORD i = 0; i < length; ++i) text += static_cast<char>(value[i]);
  return text;
}

[[noreturn]] void Fail(const std::string& what) {
  if (gSocket != INVALID_SOCKET) ::closesocket(gSocket);
  gSocket = INVALID_SOCKET;
  throw std::runtime_error("绘图主机连接失败：" + what + "（WSA " + std::to_string(::WSAGetLastError()) + "）");
}

// Loops because send may take only part of the buffer; a zero or negative return ends the
// connection through Fail.
void SendAll(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const int n = ::send(gSocket, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (n <= 0) Fail("发送");
    sent += static_cast<std::size_t>(n);
  }
}

// Blocks until exactly size bytes have arrived. A peer close (recv returns 0) or any error,
// including the two-minute receive timeout, goes to Fail.
std::string ReceiveAll(std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    const int n = ::recv(gSocket, bytes.data() + got, static_cast<int>(size - got), 0);
    if (n <= 0) Fail("接收");
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

}  // namespace

void ConnectToHost() {
  if (gSocket != INVALID_SOCKET) return;
  // WSAStartup runs once per process. A failure is remembered, so every later ConnectToHost fails
  // as well.
  static const bool started = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started) Fail("WSAStartup");
  const std::string port = Variable(L"TRABEX_HOST_PORT");
  char* end = nullptr;
  const long number = std::strtol(port.c_str(), &end, 10);
  // The whole value must parse as a decimal port from 1 to 65535. "8080x" leaves end on 'x' and is
  // refused, and so are "0" and "70000".
  if (port.empty() || *end != '\0' || number <= 0 || number > 65535) {
    throw std::runtime_error("绘图主机连接失败：环境变量 TRABEX_HOST_PORT 没有给出端口");
  }
  gSocket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (gSocket == INVALID_SOCKET) Fail("socket");
  // Milliseconds: 120000 is the two-minute limit on each recv.
  const DWORD timeout = 120000;
  ::setsockopt(gSocket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
  // Turns off Nagle's delay so that small request frames go out at once instead of waiting to be
  // combined.
  const BOOL noDelay = TRUE;
  ::setsockopt(gSocket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = ::htons(static_cast<u_short>(number));
  address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
  if (::connect(gSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Fail("connect " + port);
}

Response CallHost(const Request& request) {
  ConnectToHost();
  SendAll(Frame(Encode(request)));
  const std::string header = ReceiveAll(4);
  // The 4-byte header gives the body length as decoded by FrameLength; the body is then read in
  // one ReceiveAll.
  const std::uint32_t size = FrameLength(reinterpret_cast<const unsigned char*>(header.data()));
  return DecodeResponse(ReceiveAll(size));
}

void ReleaseOnHost(std::uint32_t object) noexcept {
  // Without a live socket nothing is sent. Otherwise CallHost waits for the answer and it is
  // discarded, and any exception is swallowed so that this can run where none may escape.
  if (gSocket == INVALID_SOCKET) return;
  try {
    CallHost(Request{object, CallKind::Release, {}, {}});
  } catch (...) {
  }
}

}  // namespace bexel::host::stand_in
