#pragma once
// Flashing candidate entities and pen sets for the user, and the candidate
// list every entity search fills.

namespace yv::pick {
inline constexpr int kMaxCandidates = 500;
inline constexpr int kTooManyMessage = 51;
inline constexpr int kChoosePrompt = 580;  // "accept, next or cancel"
inline constexpr int kNonePickedMessage = 581;
// Answers of a flash.
inline constexpr int kAccept = 1, kNext = 2, kCancelFrom = 3;
}  // namespace yv::pick

// Word 0: the class band a point search must respect; words 1 .. 500: the
// candidates of the running search (each search overwrites them).
struct Pick_Candidate_List_Record {
  int w[yv::pick::kMaxCandidates + 1] = {};
};
extern Pick_Candidate_List_Record Pick_Candidate_List;

// Shows list entries first .. last highlighted and returns the user's answer
// (1 accept, 2 next, 3 or more cancel).
void Flash_Candidate_Entities(const int* list, int count, int first, int last, int prompt,
                              int& answer);
// Shows the picture restricted to a set of pens (code 64: the all-zero mask).
void Flash_Pen_Mask(int code);
