#include <array>
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"

namespace {

// The release message of each release code (the kit's codes 0 "AC1002" to
// 12 "AC1032").
constexpr std::array<int, 13> kReleaseMessages = {3209, 3210, 3211, 3212, 3165, 3166, 3167,
                                                  3168, 3169, 3170, 3271, 3272, 3273};
// A text that names no release counts as the newest release before AC1032.
constexpr int kUnknownRelease = 11;

}  // namespace

int dwg_release_code(std::string_view release) {
  int code = adReleaseCode(std::string(release.substr(0, 6)));
  if (code < 0 || code >= static_cast<int>(kReleaseMessages.size())) code = kUnknownRelease;
  dwg_msg_line_quiet(kReleaseMessages[static_cast<std::size_t>(code)]);
  return code;
}
