/*
 * Serves the object model over POSIX sockets. It binds a loopback listener to a port the kernel
 * chooses, publishes that port through a file, accepts one client and answers its frames strictly
 * one at a time. Each frame is a 4-byte length header followed by the body. The body is decoded
 * into a Request and given to ObjectModel::Handle, and the encoded Response goes back framed the
 * same way. Socket owns each descriptor, so the listener and the client are closed on every return
 * and every exception.
 */
#include "host/stand_in/host_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bexel::host::stand_in {
namespace {

// Owns one descriptor and closes it on destruction. Constructing it from a negative descriptor
// throws, which turns a failed socket() or accept4() into an exception.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {
    if (fd_ < 0) Fail("socket");
  }
  ~Socket() { ::close(fd_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

  // Reads errno, so it must be called directly after the call that failed.
  [[noreturn]] static void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
  }

 private:
  int fd_;
};

// False at the end of the stream before the first byte.
bool ReadAll(int fd, char* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, data + got, size - got);
    // A clean close between messages ends the session normally; a close partway through a message
    // is an error.
    if (n == 0 && got == 0) return false;
    if (n == 0) throw std::runtime_error("the proxy closed the connection inside a message");
    if (n < 0) {
      // A read interrupted by a signal is simply retried.
      if (errno == EINTR) continue;
      Socket::Fail("read");
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a vanished peer give an EPIPE error instead of a SIGPIPE that would end
    // the process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      Socket::Fail("send");
    }
    sent += static_cast<std::size_t>(n);
  }
}

void WritePort(const std::filesystem::path& portFile, int port) {
  // Writing under a temporary name and then renaming means a reader watching portFile never sees a
  // half-written number.
  const std::filesystem::path temporary = portFile.string() + ".tmp";
  {
    std::ofstream out(temporary);
    out << port << '\n';
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, portFile);
}

}  // namespace

int Serve(ObjectModel& model, const std::filesystem::path& portFile, int acceptSeconds) {
  Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname reads the chosen one back.
  address.sin_port = 0;
  if (::bind(listener.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Socket::Fail("bind");
  if (::listen(listener.fd(), 1) != 0) Socket::Fail("listen");
  socklen_t length = sizeof address;
  if (::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Socket::Fail("getsockname");
  }
  WritePort(portFile, ntohs(address.sin_port));

  pollfd waiting{listener.fd(), POLLIN, 0};
  // Waits for the single pending connection. A result of 0 means the time ran out, which Serve
  // reports as 2.
  const int ready = ::poll(&waiting, 1, acceptSeconds * 1000);
  if (ready < 0) Socket::Fail("poll");
  if (ready == 0) return 2;
  Socket client(::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC));
  const int on = 1;
  ::setsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  for (;;) {
    unsigned char header[4];
    if (!ReadAll(client.fd(), reinterpret_cast<char*>(header), 4)) return 0;
    // A zero-length body skips the read, since there is nothing to wait for.
    std::string body(FrameLength(header), '\0');
    if (!body.empty() && !ReadAll(client.fd(), body.data(), body.size())) {
      throw std::runtime_error("the proxy closed the connection inside a message");
    }
    const Request request = DecodeRequest(body);
    WriteAll(client.fd(), Frame(Encode(model.Handle(request))));
  }
}

}  // namespace bexel::host::stand_in
