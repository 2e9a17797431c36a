// The snap menu's items: which of the 35 are offered for the command's
// layout word and phase, and the key of each.
#include <array>
#include <string>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "display/snap_menu_parts.h"

namespace yv::snap_menu {
namespace {

// Items 30 to 35: the angle-lock flag and the five inline settings.
constexpr int kSettingMessages[] = {3677, 3674, 3675, 3676, 3436, 3435};
constexpr int kFullTitle = 2146, kShortTitle = 2904, kShortNotice = 2902;
constexpr int kPhaseOne = 1, kPhaseTwo = 2;
constexpr int kLayoutShort = 1, kLayoutOwnList = 3, kLayoutNoSymbolSnap = 2;
constexpr int kSymbolSnapItem = 15;
// Items a phase-2 call removes (intersection kinds that need the first
// point handled elsewhere) until a later call in another phase.
constexpr int kPhaseTwoItems[] = {20, 25, 26};

int baseMessage(int item) {
  return item <= kKeyedItems ? kItemMessageBase + item : kSettingMessages[item - kKeyedItems - 1];
}

// The offered-item table kept between calls: only the phase-2 removals
// last beyond one call.
std::array<bool, kItems + 1> g_phaseRemoved{};

bool isPhaseTwoItem(int item) {
  for (int i : kPhaseTwoItems)
    if (i == item) return true;
  return false;
}

}  // namespace

void resetOfferedItems() { g_phaseRemoved.fill(false); }

Offer offerItems(int layout, int phase, bool symbolSteps) {
  Offer o;
  o.layout = layout;
  if (layout == kLayoutShort || layout == kLayoutOwnList) {
    o.count = kShortItems;
    o.title = kShortTitle;
    Show_Message(kShortNotice);
  } else {
    o.count = symbolSteps ? kItems : kPlainItems;
    o.title = kFullTitle;
  }
  if (phase == kPhaseTwo) {
    for (int i : kPhaseTwoItems) g_phaseRemoved[static_cast<std::size_t>(i)] = true;
  } else if (phase != kPhaseOne) {
    g_phaseRemoved.fill(false);
  }
  o.pointPick = phase == kPhaseOne;
  return o;
}

int offeredMessage(int item, const Offer& offer) {
  if (item < 1 || item > offer.count) return 0;
  if (offer.layout == kLayoutNoSymbolSnap && item == kSymbolSnapItem) return 0;
  if (isPhaseTwoItem(item) && g_phaseRemoved[static_cast<std::size_t>(item)]) return 0;
  return baseMessage(item);
}

int itemForKey(char key, const Offer& offer) {
  constexpr std::size_t kKeyColumn = 2;
  for (int item = 1; item <= kKeyedItems; ++item) {
    const int message = offeredMessage(item, offer);
    if (message == 0) continue;
    const std::string text = messageText(message);
    if (text.size() > kKeyColumn && text[kKeyColumn] == key) return item;
  }
  return 0;
}

}  // namespace yv::snap_menu

YV_ENGINE_RESET_HOOK(yv::snap_menu::resetOfferedItems);
