#pragma once
// A dialog's window against a reference PNG, for the tests that drive the
// running program (YV_UPDATE_REFERENCES=1 writes the picture anew): empty
// when they match, else what differs.
#include <string>

namespace yv::test {
std::string dialogWindowDifference(int row, const std::string& referencePng);
}  // namespace yv::test
