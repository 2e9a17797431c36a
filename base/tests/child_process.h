#pragma once
// Second processes for the tests of locks and saves: a body run in a forked
// child, or a child that takes something (a lock, a store) and holds it until
// the test lets it go.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace yvtest {

// Runs body in a forked child and gives its exit code (99 when it did not
// exit on its own, e.g. killed).
inline int inChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A child that runs take (true when it holds what it took) and keeps it
// until release() or the end of the object.
class HoldingChild {
 public:
  explicit HoldingChild(const std::function<bool()>& take) {
    if (::pipe(ready_) != 0 || ::pipe(done_) != 0) return;
    std::fflush(nullptr);
    child_ = ::fork();
    if (child_ == 0) {
      char c = take() ? 'y' : 'n';
      (void)::write(ready_[1], &c, 1);
      (void)::read(done_[0], &c, 1);
      ::_exit(0);
    }
    char c = 0;
    holding_ = ::read(ready_[0], &c, 1) == 1 && c == 'y';
  }
  ~HoldingChild() { release(); }
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;
  bool holding() const { return holding_; }
  void release() {
    if (child_ <= 0) return;
    const char c = 'x';
    (void)::write(done_[1], &c, 1);
    ::waitpid(child_, nullptr, 0);
    for (int fd : {ready_[0], ready_[1], done_[0], done_[1]}) ::close(fd);
    child_ = -1;
  }

 private:
  int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
  pid_t child_ = -1;
  bool holding_ = false;
};

}  // namespace yvtest
