#pragma once
// The text of a sound list (RQS_*): one sound a line, at most 40 kept; the
// list ends at the first blank line.
#include <string>
#include <string_view>
#include <vector>

namespace yv::link_targets {

// The lines of the list as the reader takes them: upper case, trimmed, up
// to the end, the first blank line or 40 lines. False when the text is not
// a list (a line longer than 256 characters or holding control
// characters): nothing is kept then.
bool soundListLines(std::string_view text, std::vector<std::string>& lines);

}  // namespace yv::link_targets
