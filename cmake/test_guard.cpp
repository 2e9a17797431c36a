// Linked into every test program beside the test main. A library that brings
// its own main (libf2c's runtime carries one) could take the place of the
// test main and end the process with 0 having run nothing; this object's
// destructor runs at every normal exit and turns that into a failure.
#include "cmake/test_guard.h"

#include <unistd.h>

#include <cstdio>

namespace {

bool testMainRan = false;

struct Test_Main_Guard {
  ~Test_Main_Guard() {
    if (testMainRan) return;
    std::fputs("test program: its test main never ran (another main took its place); no test ran\n",
               stderr);
    std::fflush(stderr);
    ::_exit(1);
  }
};

Test_Main_Guard guard;

}  // namespace

namespace yv::test {
void markTestMainRan() { testMainRan = true; }
}  // namespace yv::test
