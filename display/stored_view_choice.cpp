// The offer of a loaded drawing's stored views: the user may start with one
// of them.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "display/stored_views.h"

namespace {

constexpr int kOfferQuestion = 1386;
constexpr int kRecallTitle = 870;
constexpr int kSuspendAll = 3, kResume = 0;
constexpr int kListKind = 2;

bool macroOrSlideShowRuns() {
  return yv::macroWord(yv::kMacroPlaying) != 0 || Is_Slideshow_Running() != 0;
}

}  // namespace

void Choose_Stored_View(int& slot, std::string& name) {
  slot = 0;
  name = yv::fixedField("", yv::kStoredNameChars);
  const std::vector<yv::Named_Stored_View> named = yv::namedStoredViews();
  if (named.empty()) return;
  const bool suspended = macroOrSlideShowRuns();
  if (suspended) Suspend_Macro_Input(kSuspendAll);
  if (Ask_Yes_No(kOfferQuestion, 1) == 1) {
    std::vector<std::string> list(yv::kStoredViewSlots, yv::fixedField("", yv::kStoredNameChars));
    for (std::size_t i = 0; i < named.size(); ++i) list[i] = named[i].name;
    int choice = 1, result = 0;
    Select_From_List(choice, result, list, kRecallTitle, 0, kListKind, yv::kStoredViewSlots,
                     yv::kStoredNameChars);
    // Position k is the k-th named slot, which is slot k once the slots
    // are packed, and the right one even when they are not.
    if (choice >= 1 && choice <= static_cast<int>(named.size())) {
      slot = named[static_cast<std::size_t>(choice - 1)].slot;
      name = named[static_cast<std::size_t>(choice - 1)].name;
    }
  }
  if (suspended) Suspend_Macro_Input(kResume);
}
