/*
 * Asks for a row of spacings in two stages: an option dialog settles the choice and the count,
 * then a question loop reads the values one by one. The dialog's answers live in g, so they come
 * up again at the next call until resetSpacingOptions restores the starting set. The caller's
 * array is first filled with 1.0, so an early return after that leaves usable spacings behind.
 */
#include "geometry/spacing_prompt.h"

#include <array>
#include <string>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"

namespace {

namespace S = yv::spacing;

constexpr int kItems = 4, kChoices = 3, kCountItem = 3;
constexpr int kChoiceCode = -1, kCountCode = 3;

// The dialog's values, kept from one call to the next.
struct Spacing_Dialog {
  std::array<double, kItems> values = {1.0, 0.0, 0.0, 1.0};
};
Spacing_Dialog g;

void choose(int item) {
  for (int c = 0; c < kChoices; ++c) g.values[static_cast<std::size_t>(c)] = c == item ? 1.0 : 0.0;
}
bool chosen(int item) { return g.values[static_cast<std::size_t>(item)] == 1.0; }

}  // namespace

void resetSpacingOptions() { g = Spacing_Dialog{}; }
YV_ENGINE_RESET_HOOK(resetSpacingOptions);

void Ask_Spacing_Options(double* s, int limit, int& mode, int& count, int& status) {
  status = 0;
  const bool all = mode != 0;
  std::array<int, kItems> prompts = {S::kFirstPrompt, S::kFirstPrompt + 1, 0, 0};
  if (all) {
    prompts[2] = S::kFirstPrompt + 2;
    prompts[3] = S::kFirstPrompt + 3;
  } else if (chosen(2)) {
    // The two-choice form doesn't show the third choice, so one kept from an earlier call falls
    // back to the first.
    choose(0);
  }
  const std::array<int, kItems> codes = {kChoiceCode, kChoiceCode, kChoiceCode, kCountCode};
  const std::array<double, 2 * kItems> ranges = {0, 0, 0, 0,
                                                 0, 0, 0, static_cast<double>(limit - 1)};
  std::array<std::string, kItems> texts;
  texts.fill(std::string(2, ' '));
  const int shown = all ? kItems : 2;
  for (;;) {
    int result = 0;
    Option_Dialog(S::kTitle, shown, codes.data(), prompts.data(), g.values.data(), texts.data(), 1,
                  ranges.data(), result);
    if (result < 0) {
      status = S::kCancelled;
      return;
    }
    if (result == 0) break;
    // Results 1 to 3 become items 0 to 2; a higher one leaves the choice alone.
    if (result <= kChoices) choose(result - 1);
    if (!all) break;
  }
  if (all && chosen(2)) mode = 2;
  count = static_cast<int>(g.values[kCountItem]);
  for (int k = 0; k < S::kSlots; ++k) s[k] = 1.0;
  if (chosen(0)) return;
  Show_Message(S::kListMessage);
  for (int i = 1;; ++i) {
    // A count of 3 allows four values; slots not reached stay 1.0.
    if (i > count + 1) return;
    if (i > S::kSlots) {
      Prompt_Message(S::kTooManyMessage);
      return;
    }
    double v = 0;
    Ask_Real(S::kSpacingQuestion, 0.0, v, 0.0, 0.0, status);
    if (status != 0) return;
    s[i - 1] = v;
    if (v > 0) continue;
    // A value of 0 or below ends the list: the values given repeat.
    if (i == 1) {
      s[0] = 1.0;
      return;
    }
    // With 2 and 5 typed, then 0, i is 3: slot 3 takes 2, slot 4 takes 5, slot 5 takes 2 again.
    for (int k = i; k <= S::kSlots; ++k) s[k - 1] = s[(k - i) % (i - 1)];
    return;
  }
}
