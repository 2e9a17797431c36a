/*
 * Walks down from n - 1, flashing one shown entity at a time until a key other than kNext stops
 * it.
 */
#include "database/deletion_stepping.h"

#include "database/candidate_flash.h"
#include "database/entity_class.h"

using namespace yv;

int Step_To_Deletion_Candidate(int n, int first, int cls, bool (*shown)(int), int& key) {
  for (--n; n >= first; --n) {
    if (!shown(n)) continue;
    const int list[2] = {0, entityWord(cls, n)};
    Flash_Candidate_Entities(list, 1, 1, 1, pick::kChoosePrompt, key);
    if (key != pick::kNext) return n;
  }
  // Here n is first - 1, which no offered entity can have.
  key = pick::kCancelFrom;
  return n;
}
