#pragma once
// The operating system's version as the system reports it.
namespace yv {
// Major and minor number of the running system's release (0 when the system
// gives none).
void systemRelease(int& major, int& minor);
}  // namespace yv
