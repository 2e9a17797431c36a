/*
 * Puts at most kMaxCandidates of the given entities into the shared candidate list, then flashes
 * them in order until the user's answer settles the choice.
 */
#include "database/candidate_choice.h"

#include <algorithm>

#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/entity_class.h"

namespace yv::nearest {

void offerCandidates(int cls, const int* numbers, int count, int countMessage, int& found,
                     bool& cancelled) {
  found = 0;
  cancelled = false;
  count = std::min(count, pick::kMaxCandidates);
  for (int i = 0; i < count; ++i) Pick_Candidate_List.w[i + 1] = entityWord(cls, numbers[i]);
  if (count > 1) Show_Message_Int(countMessage, count);
  for (int i = 1; i <= count; ++i) {
    // Starts at 0 on each round, so a flash that returns at once because another is running counts
    // as a pass to the next.
    int answer = 0;
    Flash_Candidate_Entities(Pick_Candidate_List.w, count, i, i, pick::kChoosePrompt, answer);
    if (answer == pick::kAccept) {
      found = numbers[i - 1];
      return;
    }
    if (answer >= pick::kCancelFrom) {
      cancelled = true;
      return;
    }
  }
}

}  // namespace yv::nearest
