// The frames a DDE-style client sends, read as the server reads them: one
// frame after another from the start of the bytes until one is bad or cut
// short, each read back and written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ipc/dde_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (;;) {
    pl::ipc::DdeFrame f;
    std::size_t used = 0;
    if (pl::ipc::decodeDdeFrame(bytes, f, used) != pl::ipc::DdeRead::complete) break;
    if (used == 0 || used > bytes.size() || used > pl::ipc::kDdeLongestFrame) std::abort();
    // A frame read is a frame that can be written, to the same bytes.
    if (pl::ipc::encodeDdeFrame(f) != bytes.substr(0, used)) std::abort();
    bytes.remove_prefix(used);
  }
  return 0;
}
