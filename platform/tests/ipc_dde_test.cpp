// The DDE-style service on the user's bus: frames and their bounds, a
// client's conversation with a server over real sockets in a bus folder of
// the test's own, advise links, peers that are not clients or not this
// user, and a bus folder that cannot be used.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "platform/ipc/dde_client.h"
#include "platform/ipc/dde_server.h"
#include "platform/ipc/dde_sockets.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pl::ipc::DdeFrame;
using pl::ipc::DdeKind;
using pl::ipc::DdeRead;
using pl::ipc::DdeStatus;

constexpr const char* kService = "TestService";

// Builds a well-formed frame that tests can send as it is, cut short or damage at a chosen byte.
// Status, service and topic keep their defaults.
std::string frameBytes(DdeKind kind, const std::string& item, const std::string& data) {
  DdeFrame f;
  f.kind = kind;
  f.item = item;
  f.format = "TEXT";
  f.data = data;
  return pl::ipc::encodeDdeFrame(f);
}

TEST(DdeFrames, EveryFieldComesBack) {
  DdeFrame f;
  f.kind = DdeKind::connect;
  f.status = DdeStatus::busy;
  f.service = "Yorvane";
  f.topic = std::string(255, 't');
  f.item = "DESCRPTN";
  f.format = "Dummy1";
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  f.data = std::string("a\0b\r\n", 5);
  // The four extra bytes stand for the start of a following frame. The decoder must leave them
  // alone and report just its own length as used.
  const std::string bytes = pl::ipc::encodeDdeFrame(f) + "next";
  DdeFrame back;
  std::size_t used = 0;
  ASSERT_EQ(pl::ipc::decodeDdeFrame(bytes, back, used), DdeRead::complete);
  EXPECT_EQ(used, bytes.size() - 4);
  EXPECT_EQ(back.kind, f.kind);
  EXPECT_EQ(back.status, f.status);
  EXPECT_EQ(back.service, f.service);
  EXPECT_EQ(back.topic, f.topic);
  EXPECT_EQ(back.item, f.item);
  EXPECT_EQ(back.format, f.format);
  EXPECT_EQ(back.data, f.data);
}

TEST(DdeFrames, FieldsBeyondTheirBoundsAreNotWritten) {
  DdeFrame f;
  f.kind = DdeKind::poke;
  f.item = std::string(256, 'i');
  EXPECT_TRUE(pl::ipc::encodeDdeFrame(f).empty());
  // Each field is put back to a valid value before the next is made too long, so each refusal has
  // a single cause.
  f.item = "i";
  f.format = std::string(33, 'f');
  EXPECT_TRUE(pl::ipc::encodeDdeFrame(f).empty());
  f.format = "TEXT";
  f.data = std::string(pl::ipc::kDdeLongestData + 1, 'd');
  EXPECT_TRUE(pl::ipc::encodeDdeFrame(f).empty());
  // One byte less is exactly the longest data allowed, which must still be written.
  f.data.pop_back();
  EXPECT_FALSE(pl::ipc::encodeDdeFrame(f).empty());
}

TEST(DdeFrames, HostileBytesAreRefusedOrWaitedFor) {
  const std::string good = frameBytes(DdeKind::poke, "COST", "42\r\n");
  std::string hugeData = good;
  // The header takes 16 bytes: four of magic, the kind at 4, the status at 5, the format length at
  // 9, reserved bytes from 10 and the data length at 12 to 15. Four equal bytes give the same huge
  // length in either byte order.
  hugeData[12] = hugeData[13] = hugeData[14] = hugeData[15] = '\xFF';
  std::string unknownKind = good;
  unknownKind[4] = 77;
  std::string noKind = good;
  noKind[4] = 0;
  std::string badStatus = good;
  badStatus[5] = 9;
  std::string longFormat = good;
  // The format may have 32 characters at most, so a length of 33 is refused from the header.
  longFormat[9] = 33;
  std::string reserved = good;
  reserved[10] = 1;
  struct Case {
    const char* name;
    std::string bytes;
    DdeRead expected;
  } cases[] = {
      {"empty", "", DdeRead::incomplete},
      {"magic alone", good.substr(0, 4), DdeRead::incomplete},
      {"header cut", good.substr(0, 15), DdeRead::incomplete},
      {"body cut", good.substr(0, good.size() - 1), DdeRead::incomplete},
      {"garbage", "GET / HTTP/1.0\r\n\r\n", DdeRead::bad},
      {"one wrong byte", "Z", DdeRead::bad},
      {"huge data length", hugeData, DdeRead::bad},
      {"unknown kind", unknownKind, DdeRead::bad},
      {"kind zero", noKind, DdeRead::bad},
      {"unknown status", badStatus, DdeRead::bad},
      {"format too long", longFormat, DdeRead::bad},
      {"reserved bytes set", reserved, DdeRead::bad},
      {"whole", good, DdeRead::complete},
  };
  // A correct beginning is incomplete and may be waited for, while bytes that can no longer become
  // a frame are bad at once. The lone Z already fails against the first magic byte, and a huge
  // length is refused without waiting for the data.
  for (const Case& c : cases) {
    DdeFrame f;
    std::size_t used = 0;
    EXPECT_EQ(pl::ipc::decodeDdeFrame(c.bytes, f, used), c.expected) << c.name;
  }
}

// A server of the test's own service in a bus folder of the test's own: the
// topic "T" serves the item "Value" and takes pokes of it; the topic "Busy"
// answers every poke and execute busy.
class DdeServiceTest : public ::testing::Test {
 protected:
  // The folder must be named in the environment before anything registers, since the service puts
  // its socket on that bus.
  void SetUp() override {
    pl::test::reset();
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/yv-dde-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("YV_BUS_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    // Unregistering comes first: the callbacks hold a pointer to this fixture, and the server's
    // socket lies in the folder removed below.
    pl::ipc::ddeUnregister();
    pl::test::reset();
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Both callbacks capture this, so the registration must end before the fixture does; TearDown
  // sees to that.
  bool registerService() {
    return pl::ipc::ddeRegister(
        kService, [this](const pl::ipc::DdeCall& c) { return answer(c); },
        [this](const std::string& line) { traced_.push_back(line); });
  }
  // Plays the server's side of each transaction. The call is recorded before it is judged, so a
  // test can tell a refused transaction from one that did not get this far.
  pl::ipc::DdeResult answer(const pl::ipc::DdeCall& c) {
    calls_.push_back(c);
    pl::ipc::DdeResult r;
    const bool known = c.topic == "T" || c.topic == "Busy";
    switch (c.type) {
      case pl::ipc::DdeTransaction::connect:
        r.status = known ? DdeStatus::processed : DdeStatus::notProcessed;
        break;
      case pl::ipc::DdeTransaction::request:
      case pl::ipc::DdeTransaction::adviseRequest:
        // Another item leaves the data unset, which the client receives as no value.
        if (c.item == "Value") r.data = value_;
        break;
      case pl::ipc::DdeTransaction::adviseStart:
        r.status = c.item == "Value" ? DdeStatus::processed : DdeStatus::notProcessed;
        break;
      case pl::ipc::DdeTransaction::poke:
      case pl::ipc::DdeTransaction::execute:
        // The Busy topic answers before value_ is touched, so its pokes and executes change
        // nothing. A poke of an unknown item keeps the result's initial status, which arrives as
        // notProcessed.
        if (c.topic == "Busy") {
          r.status = DdeStatus::busy;
        } else if (c.item == "Value" || c.type == pl::ipc::DdeTransaction::execute) {
          // The new value is stored before the advise is posted, so the adviseRequest that follows
          // reads the new text and not the old one.
          value_ = c.data;
          r.status = DdeStatus::processed;
          pl::ipc::ddePostAdvise(c.topic, "Value");
        }
        break;
    }
    return r;
  }
  // Runs the client's part on a thread of its own while this thread
  // dispatches its messages, as the program's loop does.
  template <typename F>
  auto whileServing(F f) {
    // The client blocks until its answer arrives, and the answers are made by callbacks that run
    // while this thread dispatches. With both on one thread the client would wait for itself. The
    // short wait of 1 ms paces the loop, and get() hands on the client's result or exception.
    auto done = std::async(std::launch::async, f);
    while (done.wait_for(1ms) != std::future_status::ready) pump();
    return done.get();
  }
  static void pump() {
    // Empties the queue and returns without waiting, so callers repeat it for as long as they need
    // the server to work.
    pl::Message m;
    while (pl::peekMessage(m)) pl::dispatchMessage(m);
  }
  // A raw socket to the server, as a program that is no client would open.
  int rawConnection() {
    // Returns -1 when no server is found or the connection fails; otherwise the caller has to
    // close the descriptor.
    const std::vector<std::string> sockets = pl::ipc::ddeServerSockets(kService);
    if (sockets.empty()) return -1;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, sockets.front().c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  // Whether the server closes the raw connection within the time.
  bool closedWithin(int fd, std::chrono::milliseconds limit) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      // The server is kept running during the wait, so that it can get round to closing the
      // connection.
      pump();
      char b[64];
      // The read does not block. A result of 0 means the other end has closed; -1 with nothing to
      // read goes round again, and bytes that do arrive are dropped.
      const ssize_t n = ::recv(fd, b, sizeof b, MSG_DONTWAIT);
      if (n == 0) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  // A full conversation still works.
  void expectResponsive() {
    // Uses a new client each time, so it also shows that the server still accepts connections. The
    // fallback texts tell a failed connection from a missing value in the test's output.
    const auto data = whileServing([] {
      pl::ipc::DdeClient c;
      if (!c.connect(kService, "T")) return std::string("no connection");
      const pl::ipc::DdeReply r = c.request("Value");
      return r.data.value_or("no data");
    });
    EXPECT_EQ(data, value_);
  }

  std::string folder_;
  // Pokes and executes on T replace this text, and requests and advises of Value return it. The
  // callbacks work on it on the test's own thread.
  std::string value_ = "initial";
  // Stays empty as long as no transaction has reached the callback, which is how a test shows that
  // a peer was turned away earlier.
  std::vector<pl::ipc::DdeCall> calls_;
  std::vector<std::string> traced_;
};

TEST_F(DdeServiceTest, ConnectsOnlyToTopicsTheServerAccepts) {
  ASSERT_TRUE(registerService());
  struct Case {
    const char* service;
    const char* topic;
    bool accepted;
  } cases[] = {{kService, "T", true},
               {kService, "Busy", true},
               {kService, "Other", false},
               {"testservice", "T", false},
               {"NoSuchService", "T", false}};
  for (const Case& c : cases) {
    const bool connected = whileServing([&] {
      pl::ipc::DdeClient client;
      return client.connect(c.service, c.topic);
    });
    EXPECT_EQ(connected, c.accepted) << c.service << " " << c.topic;
  }
}

TEST_F(DdeServiceTest, RequestsPokesAndExecutesGetTheServersAnswers) {
  ASSERT_TRUE(registerService());
  struct Answers {
    std::optional<std::string> before, after, missing;
    DdeStatus poked, pokedMissing, executed, busyPoke, busyExecute;
  };
  const Answers a = whileServing([] {
    Answers out{};
    pl::ipc::DdeClient c, busy;
    // If either connection fails, the empty answers go back and the expectations below report it.
    if (!c.connect(kService, "T") || !busy.connect(kService, "Busy")) return out;
    out.before = c.request("Value").data;
    out.poked = c.poke("Value", "new\r\n").status;
    out.after = c.request("Value").data;
    out.missing = c.request("Nothing").data;
    out.pokedMissing = c.poke("Nothing", "x").status;
    out.executed = c.execute("[go]").status;
    out.busyPoke = busy.poke("Value", "x").status;
    out.busyExecute = busy.execute("[go]").status;
    return out;
  });
  EXPECT_EQ(a.before, "initial");
  EXPECT_EQ(a.poked, DdeStatus::processed);
  EXPECT_EQ(a.after, "new\r\n");
  EXPECT_EQ(a.missing, std::nullopt);
  EXPECT_EQ(a.pokedMissing, DdeStatus::notProcessed);
  EXPECT_EQ(a.executed, DdeStatus::processed);
  EXPECT_EQ(a.busyPoke, DdeStatus::busy);
  EXPECT_EQ(a.busyExecute, DdeStatus::busy);
  // The execute on T stored its command last. The busy poke and execute came after it and must
  // have left it in place.
  EXPECT_EQ(value_, "[go]");
}

TEST_F(DdeServiceTest, CallbacksRunOnTheRegisteringThread) {
  ASSERT_TRUE(registerService());
  const auto self = std::this_thread::get_id();
  std::vector<std::thread::id> seen;
  // Frees the service name, so that it can be registered again at once with a callback that notes
  // its thread.
  pl::ipc::ddeUnregister();
  ASSERT_TRUE(pl::ipc::ddeRegister(
      kService,
      [&](const pl::ipc::DdeCall&) {
        seen.push_back(std::this_thread::get_id());
        return pl::ipc::DdeResult{DdeStatus::processed, std::string("x")};
      },
      nullptr));
  whileServing([] {
    pl::ipc::DdeClient c;
    if (c.connect(kService, "T")) c.request("x");
    return 0;
  });
  // One call for the connect and one for the request.
  ASSERT_EQ(seen.size(), 2u);
  for (auto id : seen) EXPECT_EQ(id, self);
}

TEST_F(DdeServiceTest, AdvisedItemsAreSentAfterAPoke) {
  ASSERT_TRUE(registerService());
  struct Seen {
    DdeStatus start{}, startUnknown{};
    std::optional<std::string> advised, afterStop;
    DdeStatus stop{};
  };
  const Seen s = whileServing([] {
    Seen out{};
    pl::ipc::DdeClient watcher, poker;
    if (!watcher.connect(kService, "T") || !poker.connect(kService, "T")) return out;
    out.start = watcher.adviseStart("Value").status;
    // A refused advise must not end the conversation: the same watcher still receives Value below.
    out.startUnknown = watcher.adviseStart("Nothing").status;
    poker.poke("Value", "one");
    // The poke has already been answered here, but the advise travels over the watcher's own
    // connection and may come later, hence the generous limit.
    if (auto f = watcher.nextAdvise(5000)) out.advised = f->data;
    out.stop = watcher.adviseStop("Value").status;
    poker.poke("Value", "two");
    // Nothing is meant to arrive after the stop, so a short limit keeps the test quick.
    if (auto f = watcher.nextAdvise(300)) out.afterStop = f->data;
    return out;
  });
  EXPECT_EQ(s.start, DdeStatus::processed);
  EXPECT_EQ(s.startUnknown, DdeStatus::notProcessed);
  EXPECT_EQ(s.advised, "one");
  EXPECT_EQ(s.stop, DdeStatus::processed);
  EXPECT_EQ(s.afterStop, std::nullopt);
}

TEST_F(DdeServiceTest, PeersThatAreNoClientsAreDroppedAndTheServerGoesOn) {
  ASSERT_TRUE(registerService());
  const std::string poke = frameBytes(DdeKind::poke, "Value", "x");
  std::string huge = poke;
  // The length claims about two thousand million bytes, none of which should be waited for.
  huge[12] = huge[13] = huge[14] = huge[15] = '\x7F';
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"silent", ""},
      {"garbage", std::string("\x01\x02garbage\n", 10)},
      {"truncated frame", poke.substr(0, 20)},
      {"huge length", huge},
      {"poke before connect", poke},
  };
  for (const Case& c : cases) {
    const int fd = rawConnection();
    ASSERT_GE(fd, 0) << c.name;
    if (!c.bytes.empty()) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
      // would end the test program.
      ASSERT_EQ(::send(fd, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL),
                static_cast<ssize_t>(c.bytes.size()));
    }
    // Meanwhile the others are served.
    expectResponsive();
    // The limit is the server's own silence time plus two seconds of slack for a busy machine.
    EXPECT_TRUE(closedWithin(fd, std::chrono::milliseconds(pl::ipc::kDdeSilenceMillis + 2000)))
        << c.name;
    ::close(fd);
  }
  EXPECT_EQ(value_, "initial") << "nothing was poked";
  // Counts the clients of expectResponsive as well: their conversations must have ended along with
  // the dropped ones.
  EXPECT_EQ(pl::ipc::ddeConversationCount(), 0);
}

TEST_F(DdeServiceTest, ConnectionsBeyondTheLimitAreRefused) {
  ASSERT_TRUE(registerService());
  std::vector<int> fds;
  for (int k = 0; k < pl::ipc::kDdeMostConversations + 4; ++k) fds.push_back(rawConnection());
  int closed = 0;
  for (int fd : fds) closed += closedWithin(fd, 200ms) ? 1 : 0;
  // At least four, not exactly four: the connections within the limit are silent too and may be
  // closed for that while the loop waits.
  EXPECT_GE(closed, 4);
  for (int fd : fds) ::close(fd);
  std::this_thread::sleep_for(100ms);
  // A new client gets in only if the places of the closed connections have come free.
  expectResponsive();
}

TEST_F(DdeServiceTest, AnotherUsersProcessIsRefusedAndTraced) {
  if (::getuid() != 0) GTEST_SKIP() << "needs to run as root to act as another user";
  ASSERT_TRUE(registerService());
  // The other user is let into the folder and the socket, so that only the
  // server's own check stands in its way.
  const std::vector<std::string> sockets = pl::ipc::ddeServerSockets(kService);
  ASSERT_EQ(sockets.size(), 1u);
  // The folder may now be passed through but not listed, and connecting to a socket needs write
  // permission on it.
  ASSERT_EQ(::chmod(folder_.c_str(), 0711), 0);
  ASSERT_EQ(::chmod(sockets[0].c_str(), 0666), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    // The group is changed first, since the process may no longer do so after giving up root. The
    // exit codes tell the outcomes apart: 0 closed without an answer, 1 answered, 2 could not
    // change user, 3 could not connect. _exit skips the copied fixture's TearDown, which would
    // remove the parent's folder.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, sockets[0].c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ::_exit(3);
    const std::string bytes = frameBytes(DdeKind::poke, "Value", "theirs");
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char b;
    ::_exit(::recv(fd, &b, 1, 0) <= 0 ? 0 : 1);
  }
  int status = 0;
  // A blocking wait would stop this thread from dispatching while the other process waits for the
  // server, so the loop polls and pumps.
  while (::waitpid(other, &status, WNOHANG) == 0) {
    pump();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(::chmod(folder_.c_str(), 0700), 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's connection was closed unanswered";
  // The trace line may arrive after the other process has ended, so it gets up to half a second
  // more.
  for (int k = 0; k < 50 && traced_.empty(); ++k) {
    pump();
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(traced_.size(), 1u);
  EXPECT_NE(traced_[0].find("refused a connection of user 65534"), std::string::npos) << traced_[0];
  EXPECT_EQ(value_, "initial");
  // The refusal came before any transaction reached the callback.
  EXPECT_TRUE(calls_.empty());
}

TEST_F(DdeServiceTest, AConnectGoesToTheFirstServerThatAcceptsTheTopic) {
  // A second process registers the same service and serves only "Child".
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // The fork comes before this process registers, so the child starts with no registration of its
  // parent's.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    pl::test::reset();
    const bool registered = pl::ipc::ddeRegister(
        kService,
        [](const pl::ipc::DdeCall& c) {
          pl::ipc::DdeResult r;
          const bool mine = c.topic == "Child";
          r.status = mine ? DdeStatus::processed : DdeStatus::notProcessed;
          if (mine && c.type == pl::ipc::DdeTransaction::request) r.data = "child's";
          return r;
        },
        nullptr);
    const char b = registered ? 1 : 0;
    // Tells the parent that registration is over and how it went, so the parent does not look for
    // the child's socket too early.
    if (::write(ready[1], &b, 1) != 1) ::_exit(2);
    // Serves for about five seconds at least and then ends by itself, so a parent that stops at a
    // failed assertion leaves no lasting process behind.
    for (int k = 0; k < 1000; ++k) {
      pump();
      std::this_thread::sleep_for(5ms);
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  char b = 0;
  // With the parent's own writing end closed, a child that dies early makes this read return 0
  // instead of blocking.
  ASSERT_EQ(::read(ready[0], &b, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(b, 1);
  ASSERT_TRUE(registerService());
  EXPECT_EQ(pl::ipc::ddeServerSockets(kService).size(), 2u);
  const auto answers = whileServing([] {
    std::vector<std::string> out;
    // Each server declines the other's topic. Whichever socket is tried first, one of the two
    // connects has to go past a refusal to reach its server.
    for (const char* topic : {"Child", "T"}) {
      pl::ipc::DdeClient c;
      out.push_back(c.connect(kService, topic) ? c.request("Value").data.value_or("none")
                                               : "no connection");
    }
    return out;
  });
  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], "child's");
  EXPECT_EQ(answers[1], "initial");
}

TEST_F(DdeServiceTest, ClosingFreesEveryConversationAndTheSocket) {
  ASSERT_TRUE(registerService());
  // Created outside the client's thread, so that the connection and its advise link are still open
  // when the service is unregistered.
  auto watcher = std::make_shared<pl::ipc::DdeClient>();
  ASSERT_TRUE(whileServing([&] {
    return watcher->connect(kService, "T") &&
           watcher->adviseStart("Value").status == DdeStatus::processed;
  }));
  EXPECT_EQ(pl::ipc::ddeConversationCount(), 1);
  EXPECT_EQ(pl::ipc::ddeAdviseLinkCount(), 1);
  pl::ipc::ddeUnregister();
  EXPECT_FALSE(pl::ipc::ddeRegistered());
  EXPECT_EQ(pl::ipc::ddeConversationCount(), 0);
  EXPECT_EQ(pl::ipc::ddeAdviseLinkCount(), 0);
  EXPECT_TRUE(pl::ipc::ddeServerSockets(kService).empty());
  // An empty result could also mean that the time ran out; connected() being false below shows
  // that the connection ended.
  EXPECT_EQ(watcher->nextAdvise(1000), std::nullopt) << "the server's end closed";
  EXPECT_FALSE(watcher->connected());
}

TEST_F(DdeServiceTest, RegistrationNeedsAUsableFolderAndAPlainName) {
  // The null callbacks do not matter here, since each of these names is refused: one with a space,
  // one that is a path and one of 65 characters.
  EXPECT_FALSE(pl::ipc::ddeRegister("has space", nullptr, nullptr));
  EXPECT_FALSE(pl::ipc::ddeRegister("../escape", nullptr, nullptr));
  EXPECT_FALSE(pl::ipc::ddeRegister(std::string(65, 'a'), nullptr, nullptr));
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  EXPECT_FALSE(registerService()) << "a folder others may enter is not used";
  // Nothing but the folder's mode changes between the two attempts, so the mode is what decides.
  // The failed attempt must not block the later one.
  ASSERT_EQ(::chmod(folder_.c_str(), 0700), 0);
  EXPECT_TRUE(registerService());
}

}  // namespace
