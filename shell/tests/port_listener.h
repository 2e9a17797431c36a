#pragma once
// A pseudo-terminal as a port of a program run, and its other side: a
// thread of the run reads what the program sends while it sends it (a
// terminal holds only a few kilobytes unread) into a file, or stops reading
// after a number of bytes with XOFF, as a plotter whose buffer is full.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <string>
#include <thread>

namespace frametest {

// A pseudo-terminal: the program opens its device side by the path (as
// the device of a port), the test has the other side.
class Pty_Port {
 public:
  Pty_Port() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    if (const char* name = ::ptsname(master_)) device_ = name;
  }
  ~Pty_Port() {
    if (master_ >= 0) ::close(master_);
  }
  Pty_Port(const Pty_Port&) = delete;
  Pty_Port& operator=(const Pty_Port&) = delete;
  bool ok() const { return !device_.empty(); }
  const std::string& device() const { return device_; }
  int master() const { return master_; }

 private:
  int master_ = -1;
  std::string device_;
};

class Port_Listener {
 public:
  // stallAfter > 0: once that many bytes came, the other side says XOFF,
  // as a plotter whose buffer is full, and reads no more.
  void start(int master, const std::string& file, std::size_t stallAfter) {
    stop_ = false;
    thread_ = std::thread([this, master, file, stallAfter] {
      std::ofstream out(file, std::ios::binary);
      char buffer[4096];
      std::size_t got = 0;
      while (!stop_) {
        if (stallAfter > 0 && got >= stallAfter) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0 || (p.revents & POLLIN) == 0) {
          if ((p.revents & POLLHUP) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) continue;
        out.write(buffer, n);
        got += static_cast<std::size_t>(n);
        if (stallAfter > 0 && got >= stallAfter) {
          const char xoff = 0x13;
          if (::write(master, &xoff, 1) != 1) continue;
        }
      }
    });
  }
  void finish() {
    if (!thread_.joinable()) return;
    // What is still on its way comes within a short pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace frametest
