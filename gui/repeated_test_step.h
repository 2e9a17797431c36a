#pragma once
// For tests of the whole program: a step run again and again from the
// message loop, until it says it is done.

namespace yv::test {
// Runs the step every few milliseconds from the message loop until it
// returns true. One such step runs at a time.
void runUntilDone(unsigned everyMilliseconds, bool (*step)());
}  // namespace yv::test
