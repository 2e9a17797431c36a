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
// Prompts with a meaning of their own: -1 blink at most three times, -2 wait
// without highlighting, -3 highlight and return (they stay highlighted).
inline constexpr int kBlinkThrice = -1, kNoHighlight = -2, kKeepHighlighted = -3;
inline constexpr int kBlinkLimit = 3;
inline constexpr int kPenMaskWords = 64;  // a pen mask: pen p shown when word p - 1 is 1
inline constexpr int kPenMaskMessage = 569, kPenMaskPrompt = 396;
}  // namespace yv::pick

// Word 0: the class band a point search must respect; words 1 .. 500: the
// candidates of the running search (each search overwrites them).
struct Pick_Candidate_List_Record {
  int w[yv::pick::kMaxCandidates + 1] = {};
};
extern Pick_Candidate_List_Record Pick_Candidate_List;

// Set only while a flash runs: a flash asked for meanwhile does nothing.
struct Candidate_Flash_State_Record {
  int running = 0;
  int shown = 0;  // flashes started since the engine was reset
};
extern Candidate_Flash_State_Record Candidate_Flash_State;

// Shows list entries first .. last (entity words; first below 1: list is a
// pen mask of count words shown instead) highlighted and returns the user's answer
// (1 accept, 2 next, 3 or more cancel).
void Flash_Candidate_Entities(const int* list, int count, int first, int last, int prompt,
                              int& answer);
// Shows the picture restricted to a set of pens (code 64: the all-zero mask).
void Flash_Pen_Mask(int code);
