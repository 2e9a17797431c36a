// The user's message bus: the private folder, ids shared by processes that
// register names in different orders, a post to another process's window
// found by its class and answered back with its sender known, a process
// that has gone, and a damaged name table.
#include "platform/ipc/bus.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/window/test.h"
#include "platform/window/window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kPing = "Bus Test Ping";
constexpr const char* kPong = "Bus Test Pong";

// A private bus folder for the test, named in YV_BUS_DIR.
class BusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    char pattern[] = "/tmp/yv-bus-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("YV_BUS_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    pl::test::reset();
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Starts this test program as the peer (the test below that only runs
  // with YV_BUS_PEER set); its process id.
  pid_t startPeer(const std::string& role) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=BusPeer.Runs";
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    ::setenv("YV_BUS_PEER", role.c_str(), 1);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
    ::unsetenv("YV_BUS_PEER");
    return rc == 0 ? pid : -1;
  }
  static int waitExit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static bool waitFor(const std::function<bool()>& ready) {
    for (int i = 0; i < 1000; ++i) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  static pl::Window window(const std::string& cls) {
    pl::WindowClass wc;
    wc.name = cls;
    wc.proc = pl::defaultWindowProc;
    pl::registerClass(wc);
    pl::CreateParams p;
    p.className = cls;
    p.style = pl::ws::overlappedWindow;
    return pl::createWindow(p);
  }
  std::string folder_;
};

TEST_F(BusTest, TheFolderMustBeThisUsersAndClosedToOthers) {
  EXPECT_EQ(pl::ipc::busFolder(), folder_);
  ::chmod(folder_.c_str(), 0755);
  EXPECT_EQ(pl::ipc::busFolder(), "");
  EXPECT_FALSE(pl::ipc::openEndpoint());
  ::chmod(folder_.c_str(), 0700);
  const std::string link = folder_ + "-link";
  fs::create_directory_symlink(folder_, link);
  ::setenv("YV_BUS_DIR", link.c_str(), 1);
  EXPECT_EQ(pl::ipc::busFolder(), "");
  fs::remove(link);
  ::setenv("YV_BUS_DIR", (folder_ + "/new").c_str(), 1);
  EXPECT_EQ(pl::ipc::busFolder(), folder_ + "/new") << "made when missing";
  struct stat st {};
  ASSERT_EQ(::stat((folder_ + "/new").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(BusTest, TwoProcessesAgreeOnTheIdsOfTheirNames) {
  ASSERT_TRUE(pl::ipc::openEndpoint());
  const std::uint32_t ping = pl::registerWindowMessage(kPing);
  EXPECT_GE(ping, pl::msg::firstShared);
  EXPECT_EQ(pl::ipc::sharedMessageId("bus test PING"), ping);
  EXPECT_NE(pl::ipc::sharedMessageId("Another"), ping);
  // The peer registers Pong first, then Ping, and exits with the two ids'
  // agreement with the table as its status.
  const pid_t peer = startPeer("ids");
  ASSERT_GT(peer, 0);
  EXPECT_EQ(waitExit(peer), 0);
  EXPECT_EQ(pl::registerWindowMessage(kPing), ping);
  EXPECT_EQ(pl::ipc::sharedMessageId(kPong), pl::registerWindowMessage(kPong));
}

TEST_F(BusTest, APostReachesTheOtherProcessesWindowAndItsAnswerNamesItsSender) {
  ASSERT_TRUE(pl::ipc::openEndpoint());
  const std::uint32_t ping = pl::registerWindowMessage(kPing);
  const std::uint32_t pong = pl::registerWindowMessage(kPong);
  const pl::Window mine = window("BusTestWindow");
  const pid_t peer = startPeer("echo");
  ASSERT_GT(peer, 0);
  // The peer is on the bus before its window exists: a post then finds no
  // window of its class and says so.
  ASSERT_TRUE(waitFor([&] { return pl::ipc::processOnBus(peer); }));
  ASSERT_TRUE(waitFor([&] { return pl::ipc::windowOnBus(peer, "BusPeerWindow"); }));
  EXPECT_FALSE(pl::ipc::windowOnBus(peer, "NoSuchWindow"));
  EXPECT_FALSE(pl::ipc::postToProcess(peer, "NoSuchWindow", ping, 41, -7))
      << "no window of the class took it";
  EXPECT_FALSE(pl::ipc::postToProcess(peer, std::string(64, 'x'), ping, 0, 0))
      << "a class name too long for the bus";
  ASSERT_TRUE(pl::ipc::postToProcess(peer, "BusPeerWindow", ping, 41, -7));
  pl::Message m;
  bool answered = false;
  for (int i = 1; i <= 1000 && !answered; ++i) {
    while (pl::peekMessage(m))
      if (m.id == pong && m.window == mine) answered = true;
    if (answered) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(answered);
  EXPECT_EQ(m.wparam, 42u);
  EXPECT_EQ(m.lparam, -7);
  EXPECT_EQ(pl::ipc::takeSender(mine, pong, m.wparam, m.lparam), peer);
  EXPECT_EQ(pl::ipc::takeSender(mine, pong, m.wparam, m.lparam), ::getpid())
      << "a sender is taken once; a message that did not come over the bus is our own";
  EXPECT_EQ(waitExit(peer), 0);
  EXPECT_FALSE(pl::ipc::processOnBus(peer));
  EXPECT_FALSE(pl::ipc::postToProcess(peer, "BusPeerWindow", ping, 0, 0)) << "the peer has gone";
}

TEST_F(BusTest, ALeftOverSocketAndADamagedNameTableAreNoHarm) {
  // A socket file of a process that is not listening.
  ASSERT_TRUE(pl::ipc::openEndpoint());
  const std::string own = folder_ + "/" + std::to_string(::getpid()) + ".sock";
  std::ofstream(folder_ + "/999999.sock") << "not a socket";
  EXPECT_FALSE(pl::ipc::processOnBus(999999));
  EXPECT_FALSE(pl::ipc::postToProcess(999999, "", 0xF000, 0, 0));
  pl::ipc::closeEndpoint();
  EXPECT_FALSE(fs::exists(own));
  {
    std::ofstream table(folder_ + "/names", std::ios::app);
    table << "garbage\nZZZZ no\nF000\n10000 out of range\nF005 taken\n";
  }
  EXPECT_EQ(pl::ipc::sharedMessageId("Taken"), 0xF005u);
  EXPECT_EQ(pl::ipc::sharedMessageId("Fresh"), 0xF006u);
  EXPECT_EQ(pl::ipc::sharedMessageId(std::string("two\nlines")), 0u);
}

// A process of another user is not heard: it cannot reach the folder, and
// a listener checks the peer's user besides.
TEST_F(BusTest, AnotherUsersProcessCannotPost) {
  if (::getuid() != 0) GTEST_SKIP() << "needs to run as root to act as another user";
  ASSERT_TRUE(pl::ipc::openEndpoint());
  const pid_t self = ::getpid();
  const pid_t other = ::fork();
  if (other == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(pl::ipc::postToProcess(self, "", 0xF000, 1, 2) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the post was refused";
}

// The peer process of the tests above: only with YV_BUS_PEER set.
TEST(BusPeer, Runs) {
  const char* role = std::getenv("YV_BUS_PEER");
  if (role == nullptr) GTEST_SKIP() << "started by the bus tests";
  pl::test::reset();
  ASSERT_TRUE(pl::ipc::openEndpoint());
  if (std::string(role) == "ids") {
    const std::uint32_t pong = pl::registerWindowMessage(kPong);
    const std::uint32_t ping = pl::registerWindowMessage(kPing);
    ASSERT_EQ(ping, pl::ipc::sharedMessageId(kPing));
    ASSERT_NE(pong, ping);
    return;
  }
  const std::uint32_t ping = pl::registerWindowMessage(kPing);
  const std::uint32_t pong = pl::registerWindowMessage(kPong);
  pl::WindowClass wc;
  wc.name = "BusPeerWindow";
  wc.proc = pl::defaultWindowProc;
  pl::registerClass(wc);
  pl::CreateParams p;
  p.className = "BusPeerWindow";
  p.style = pl::ws::overlappedWindow;
  const pl::Window w = pl::createWindow(p);
  pl::Message m;
  for (int i = 0; i < 1000; ++i) {
    while (pl::peekMessage(m)) {
      if (m.id != ping || m.window != w) continue;
      const int sender = pl::ipc::takeSender(w, m.id, m.wparam, m.lparam);
      ASSERT_TRUE(pl::ipc::postToProcess(sender, "BusTestWindow", pong, m.wparam + 1, m.lparam));
      pl::ipc::closeEndpoint();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FAIL() << "no ping";
}

}  // namespace
