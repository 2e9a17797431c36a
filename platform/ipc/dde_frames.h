// The frames of the DDE-style conversations on the user's bus: a fixed
// header of 16 bytes, then the service, topic, item, format and data bytes
// in that order. Every length is bounded, so a reader never waits for more
// than one frame's worth and never keeps more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pl::ipc {

enum class DdeKind : std::uint8_t {
  connect = 1,      // service, topic
  request = 2,      // item, format
  poke = 3,         // item, format, data
  execute = 4,      // data
  adviseStart = 5,  // item, format
  adviseStop = 6,   // item, format
  data = 7,         // answer or advise: item, format, data
  status = 8,       // answer: the status byte
  advise = 9,       // a new value of an advised item: item, format, data
};

// The answer of a transaction that gives no data.
enum class DdeStatus : std::uint8_t { processed = 0, notProcessed = 1, busy = 2 };

struct DdeFrame {
  DdeKind kind = DdeKind::status;
  DdeStatus status = DdeStatus::processed;
  std::string service, topic, item, format, data;
};

inline constexpr std::size_t kDdeHeaderBytes = 16;
inline constexpr std::size_t kDdeLongestName = 255;   // service, topic, item
inline constexpr std::size_t kDdeLongestFormat = 32;  // a format's name
inline constexpr std::size_t kDdeLongestData = 65536;
inline constexpr std::size_t kDdeLongestFrame =
    kDdeHeaderBytes + 3 * kDdeLongestName + kDdeLongestFormat + kDdeLongestData;

// The bytes of a frame; empty when a field is beyond its bound or the kind
// or status is not one of the above.
std::string encodeDdeFrame(const DdeFrame& frame);

enum class DdeRead {
  complete,    // a frame was read: `used` bytes of the input
  incomplete,  // the input is the start of a frame: more bytes are needed
  bad,         // the input cannot start a frame
};
// Reads one frame from the start of the bytes.
DdeRead decodeDdeFrame(std::string_view bytes, DdeFrame& frame, std::size_t& used);

}  // namespace pl::ipc
