#pragma once
// The undo journal's state and the calls that write its records. The
// journal file and its replay are not built yet: Journal_Record keeps the
// state a record changes.
#include <cstdint>

namespace yv::journal {
inline constexpr int kMaxWords = 15964;
inline constexpr int kBeforeImageWords = 29;
}  // namespace yv::journal

struct Journal_Pending_Record {
  std::int32_t replaying;     // 1 while undo or redo runs
  std::int32_t off;           // set by callers that must not be journalled
  std::int32_t sequence;      // sequence counter, -999 initially
  std::int32_t pendingCount;  // N, the data words of the next record
  std::int32_t stepCount;     // step count of the multiple form
  std::int32_t journalSwitch; // 1 when changes were journalled
  std::int32_t stepOpening;   // while set, Journal_Step does nothing
  std::int32_t position;      // 0 inside, 1 written, 9 at the end
  std::int32_t beforeImage[yv::journal::kBeforeImageWords];
  std::int32_t pending[yv::journal::kMaxWords + 1];  // words 1..N
};
extern Journal_Pending_Record Journal;

// 1 while nothing may be journalled (replaying or off), else 0.
int Journal_Suspended();
// Appends a record {N, code, n, pending words 1..N, sequence}.
void Journal_Record(int code, int n);
