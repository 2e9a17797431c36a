/*
 * Counts write points in one shared state; the armed error comes back at exactly one count, and
 * later points pass again until rearmed.
 */
#include "platform/write_faults.h"

namespace pl {
namespace {
struct Write_Fault_State {
  int passed = 0;
  int failAt = 0;
  int error = 0;
};
Write_Fault_State g_faults;
}  // namespace

int writePointFault() {
  ++g_faults.passed;
  return g_faults.failAt != 0 && g_faults.passed == g_faults.failAt ? g_faults.error : 0;
}

void armWriteFault(int n, int error) { g_faults = {0, n, error}; }

int writePointsPassed() { return g_faults.passed; }

}  // namespace pl
