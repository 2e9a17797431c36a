/*
 * Finds the sockets of a service, connects to them one after the other and keeps the first whose
 * server accepts the topic. The public transactions build a frame and hand it to transact, which
 * sends it and reads until an answer arrives; advise frames met on the way go into keptAdvises_
 * for nextAdvise. All reading goes through readFrame, which gathers bytes in input_ until they
 * make up a frame. The calls block and share this state without a lock, so two threads must not
 * use one object at once.
 */
#include "platform/ipc/dde_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/ipc/dde_sockets.h"

namespace pl::ipc {
namespace {

using Clock = std::chrono::steady_clock;

int connectTo(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The terminating zero must fit as well: with the 108 bytes Linux gives sun_path, 107 characters
  // is the longest path taken.
  if (path.size() >= sizeof a.sun_path) return -1;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int pid = 0, uid = -1;
  // Only a listener of this user is told anything.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      !ddePeerIsThisUser(fd, pid, uid)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

DdeClient::~DdeClient() { disconnect(); }

void DdeClient::disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Leftover bytes and kept advises belong to the old conversation; half a frame carried over
  // would garble the first answer of the next server.
  input_.clear();
  keptAdvises_.clear();
}

bool DdeClient::connect(std::string_view service, std::string_view topic) {
  disconnect();
  for (const std::string& path : ddeServerSockets(service)) {
    fd_ = connectTo(path);
    if (fd_ < 0) continue;
    DdeFrame f;
    f.kind = DdeKind::connect;
    f.service = std::string(service);
    f.topic = std::string(topic);
    // Each server that accepts the connection but stays silent costs a whole wait: three of them
    // at the default 10000 ms take 30 seconds.
    const DdeReply r = transact(f);
    if (r.answered && r.status == DdeStatus::processed) return true;
    disconnect();
  }
  return false;
}

bool DdeClient::sendFrame(const DdeFrame& f) {
  const std::string bytes = encodeDdeFrame(f);
  // A field beyond its bound encodes to no bytes, so a poke of 65537 bytes ends here unsent, with
  // the conversation still open.
  if (fd_ < 0 || bytes.empty()) return false;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // The socket may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to
    // a server that has gone would raise SIGPIPE.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<DdeFrame> DdeClient::readFrame(int millis) {
  const auto until = Clock::now() + std::chrono::milliseconds(millis < 0 ? 0 : millis);
  while (fd_ >= 0) {
    DdeFrame f;
    std::size_t used = 0;
    // Decoding comes before waiting: one recv may have brought two frames, and the second must not
    // wait for further bytes.
    const DdeRead r = decodeDdeFrame(input_, f, used);
    if (r == DdeRead::complete) {
      input_.erase(0, used);
      return f;
    }
    // After bad bytes nothing tells where the next frame starts, so the conversation cannot go on.
    if (r == DdeRead::bad) {
      disconnect();
      return std::nullopt;
    }
    int wait = -1;
    if (millis >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      // The end point is fixed on entry, so pieces and signals do not lengthen the wait. Bytes of
      // an unfinished frame stay in input_ for the next call.
      if (left <= 0) return std::nullopt;
      wait = static_cast<int>(left);
    }
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      disconnect();
      return std::nullopt;
    }
    input_.append(chunk, static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

DdeReply DdeClient::transact(const DdeFrame& f) {
  DdeReply reply;
  if (!sendFrame(f)) return reply;
  for (;;) {
    std::optional<DdeFrame> got = readFrame(answerMillis_);
    if (!got) return reply;
    // Frames carry no number to match answers by: the first one that is not an advise counts as
    // the answer.
    if (got->kind == DdeKind::advise) {
      keptAdvises_.push_back(std::move(*got));
      continue;
    }
    reply.answered = true;
    if (got->kind == DdeKind::data) {
      reply.status = DdeStatus::processed;
      reply.data = std::move(got->data);
    } else {
      reply.status = got->status;
    }
    return reply;
  }
}

namespace {
DdeFrame frameOf(DdeKind kind, std::string_view item, std::string_view format,
                 std::string_view data = {}) {
  DdeFrame f;
  f.kind = kind;
  f.item = std::string(item);
  f.format = std::string(format);
  f.data = std::string(data);
  return f;
}
}  // namespace

DdeReply DdeClient::request(std::string_view item, std::string_view format) {
  return transact(frameOf(DdeKind::request, item, format));
}

DdeReply DdeClient::poke(std::string_view item, std::string_view data, std::string_view format) {
  return transact(frameOf(DdeKind::poke, item, format, data));
}

DdeReply DdeClient::execute(std::string_view command) {
  return transact(frameOf(DdeKind::execute, {}, {}, command));
}

DdeReply DdeClient::adviseStart(std::string_view item, std::string_view format) {
  return transact(frameOf(DdeKind::adviseStart, item, format));
}

DdeReply DdeClient::adviseStop(std::string_view item, std::string_view format) {
  return transact(frameOf(DdeKind::adviseStop, item, format));
}

std::optional<DdeFrame> DdeClient::nextAdvise(int millis) {
  // Kept advises arrived before anything still unread, so handing them out first keeps the order
  // of the values.
  if (!keptAdvises_.empty()) {
    DdeFrame f = std::move(keptAdvises_.front());
    keptAdvises_.pop_front();
    return f;
  }
  for (;;) {
    std::optional<DdeFrame> got = readFrame(millis);
    if (!got || got->kind == DdeKind::advise) return got;
    // An answer nobody waits for is passed over.
  }
}

}  // namespace pl::ipc
