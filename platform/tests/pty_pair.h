#pragma once
// A pseudo-terminal pair for the port tests: the program opens the device
// side by its path (as a port device), the test talks to the other side.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace pltest {

class PtyPair {
 public:
  PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    const char* name = ::ptsname(master_);
    if (name != nullptr) device_ = name;
  }
  ~PtyPair() {
    if (master_ >= 0) ::close(master_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return !device_.empty(); }
  const std::string& device() const { return device_; }
  int master() const { return master_; }

  // Sends bytes as the device at the other end would.
  void send(const std::string& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  // What the program wrote, waiting up to the time for the first byte and
  // then taking whatever follows within a short pause.
  std::string received(int waitMillis = 200) const {
    std::string out;
    int wait = waitMillis;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, wait) <= 0) return out;
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return out;
      out.append(buffer, static_cast<std::size_t>(n));
      wait = 50;
    }
  }
  // The line settings of the device side, as the program left them (the
  // terminal calls on this side reach the device side's settings).
  termios deviceSettings() const {
    termios t{};
    ::tcgetattr(master_, &t);
    return t;
  }

 private:
  int master_ = -1;
  std::string device_;
};

}  // namespace pltest
