#pragma once
// An exclusive advisory lock of the operating system on a file, held by this
// process while the lock lives: a second instance of the program that asks
// for the same file is refused at once, so it can take another name. The
// file is created when missing; its content is not touched.
#include <memory>
#include <string>

namespace yv {
class InstanceLock {
 public:
  InstanceLock();
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  // False when another holder has the file locked (or it cannot be made).
  bool take(const std::string& name);
  void release();
  bool held() const;
  // The name taken last ("" when none is held).
  const std::string& name() const { return name_; }

 private:
  struct Held;
  std::unique_ptr<Held> held_;
  std::string name_;
};
}  // namespace yv
