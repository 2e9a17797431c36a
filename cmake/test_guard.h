#pragma once
// The guard that keeps a test program from passing without running its tests.

namespace yv::test {
// The test main calls this first: from then on the process may end as its
// tests decide.
void markTestMainRan();
}  // namespace yv::test
