/*
 * Holds at most one file lock per object; taking a name gives up the lock held before, even when
 * the new one is then refused.
 */
#include "base/instance_lock.h"

#include "platform/files.h"

namespace yv {
struct InstanceLock::Held {
  pl::FileLock lock;
};

InstanceLock::InstanceLock() : held_(std::make_unique<Held>()) {}
InstanceLock::~InstanceLock() = default;

bool InstanceLock::take(const std::string& name) {
  release();
  if (!held_->lock.lock(name, true)) return false;
  // Set only on success, so a refused take leaves the name empty.
  name_ = name;
  return true;
}

void InstanceLock::release() {
  held_->lock.unlock();
  name_.clear();
}

bool InstanceLock::held() const { return held_->lock.held(); }
}  // namespace yv
