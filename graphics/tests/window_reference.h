#pragma once
// The memory window against a reference PNG, for tests of other folders
// that draw onto it (YV_UPDATE_REFERENCES=1 writes the picture anew):
// empty when they match, else what differs.
#include <string>

#include "graphics/device_internal.h"
#include "platform/window/test.h"

namespace yv::test {

inline std::string memoryWindowDifference(const std::string& referencePng) {
  return pl::test::differenceFromReference(*yv::device::memoryWindowSurface(), referencePng);
}

// The same for a window of the window system (a headless drawing window).
inline std::string windowDifference(pl::Window window, const std::string& referencePng) {
  return pl::test::differenceFromReference(pl::test::windowPixels(window), referencePng);
}

}  // namespace yv::test
