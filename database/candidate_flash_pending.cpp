#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/candidate_flash.h"

YV_ENGINE_RECORD(Pick_Candidate_List_Record, Pick_Candidate_List);

// The candidate flashing is not built yet: nothing is shown and the user
// takes the first candidate offered.
void Flash_Candidate_Entities(const int* list, int /*count*/, int first, int /*last*/, int prompt,
                              int& answer) {
  YV_PENDING();
  yv::notePendingCall("Flash_Candidate_Entities", {list[first], prompt});
  answer = yv::pick::kAccept;
}

void Flash_Pen_Mask(int /*code*/) { YV_PENDING(); }
