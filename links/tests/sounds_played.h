#pragma once
// The program's own sound player runs only with a display: while one of
// these is alive the headless switch is off, so that sounds are played.
#include <cstdlib>
#include <string>

namespace yv::test {

struct Without_Headless {
  std::string kept;
  Without_Headless() {
    const char* headless = std::getenv("YV_HEADLESS");
    kept = headless != nullptr ? headless : "";
    ::unsetenv("YV_HEADLESS");
  }
  ~Without_Headless() { ::setenv("YV_HEADLESS", kept.c_str(), 1); }
  Without_Headless(const Without_Headless&) = delete;
  Without_Headless& operator=(const Without_Headless&) = delete;
};

}  // namespace yv::test
