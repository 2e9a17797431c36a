// Header pages of a presentation: marking the current sub-drawing as one
// with its transition, the header links that the link history carries from
// page to page, and stepping from header page to header page.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/records.h"
#include "display/menu_view_commands.h"
#include "files/drawing_names.h"
#include "files/file_commands.h"
#include "files/link_entry_state.h"
#include "files/link_history.h"
#include "links/hot_link_mode.h"
#include "links/link_drawing_open.h"
#include "links/screen_transitions.h"
#include "shell/home_page.h"
#include "shell/presentation_settings.h"

namespace {

namespace H = yv::header_page;
using H::Header_Choice;

constexpr int kNoSubDrawing = 3905, kKeepQuestion = 3861, kTitle = 3862;
constexpr int kEffectLabel = 3863, kEffectList = 3865, kEffectEntries = H::kEffects + 1;
constexpr int kVariantLabel = 3847, kVariantList = 3848;
constexpr int kFirstCodeLabel = 3857, kCodeList = 3866, kCodeEntries = H::kEffects;
constexpr int kListItem = 7, kLeftOut = 0;
constexpr int kItems = 10;
constexpr int kNext = 'N';
constexpr int kSaveGroup = 1, kSaveItem = 2, kOverwrite = 2;
constexpr int kResetOverride = 2, kFitExtents = -3;
constexpr int kHomeWithHotLinks = 1, kSayNoHomePage = 0;

// What the dialog showed last, and the last answer to the question whether
// the page's own settings are shown (yes at first).
struct Header_Dialog_Memory {
  Header_Choice last;
  int keepAnswer = 1;
};
Header_Dialog_Memory g_memory;
YV_ENGINE_RESET_HOOK([] { g_memory = Header_Dialog_Memory{}; });

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

bool hasSubDrawing() {
  return !trimmed(Current_Drawing_Names.fileName.view()).empty() &&
         !trimmed(Current_Drawing_Names.nameInStore.view()).empty();
}

// 0 and 1 change places: list entry 1 is the random motion (effect 1),
// entry 2 no transition (effect 0).
int exchangeZeroOne(int n) { return n == 0 ? 1 : n == 1 ? 0 : n; }

// The dialog of the ten items; false when cancelled. Items 4, 6, 8 and 10
// have no label and no meaning: they are left out of the dialog.
bool askChoice(Header_Choice& choice) {
  int kinds[kItems], prompts[kItems];
  double values[kItems], ranges[2 * kItems];
  std::string texts[kItems];
  const auto list = [&](int item, int label, int first, int entries, int entry) {
    const std::size_t i = static_cast<std::size_t>(item - 1);
    kinds[i] = kListItem;
    prompts[i] = label;
    values[i] = -entry;
    ranges[2 * i] = first;
    ranges[2 * i + 1] = entries;
  };
  for (int item = 4; item <= kItems; item += 2) list(item, 0, 0, 0, 0);
  list(1, kEffectLabel, kEffectList, kEffectEntries, choice.effect);
  list(2, kVariantLabel, kVariantList, H::kVariants, choice.variant);
  for (int k = 0; k < H::kCodes; ++k)
    list(3 + 2 * k, kFirstCodeLabel + k, kCodeList, kCodeEntries, choice.codes[k]);
  for (int item = 4; item <= kItems; item += 2) kinds[item - 1] = kLeftOut;
  int result = 0;
  Option_Dialog(kTitle, kItems, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return false;
  choice.effect = std::abs(static_cast<int>(values[0]));
  choice.variant = std::abs(static_cast<int>(values[1]));
  for (int k = 0; k < H::kCodes; ++k)
    choice.codes[k] = std::abs(static_cast<int>(values[2 + 2 * k]));
  return true;
}

int& headerWord() { return Drawing_Counts.w[yv::counts::kHeaderWord]; }
int& headerCodes() { return Drawing_Counts.w[yv::counts::kHeaderCodesWord]; }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The history entry a header link names, or the home page when the link
// leads nowhere; 0 when the walk ends at the home page's own command.
int candidateOf(int link, int current) {
  if (link != 0 && link != current) return link;
  const int home = Header_Link_Registers.homeIndex;
  return home != 0 && link >= 2 ? home : 0;
}

}  // namespace

void H::encode(const Header_Choice& choice, int& word, int& codes) {
  const int a = exchangeZeroOne(std::abs(choice.effect) - 1);
  const int c = std::clamp(std::abs(choice.variant) - 1, 0, kVariants - 1);
  codes = 0;
  if (a < 1) {
    word = kMark;
    return;
  }
  word = (kVariantFactor * c + a) * kEffectFactor + kMark;
  for (int k = 0; k < kCodes; ++k) {
    const int entry = std::abs(choice.codes[k]);
    // No choice and the list's "None" are no code at all.
    const int code = entry <= 1 ? 0 : entry + kVariantFactor * c;
    codes |= (code & 0xFF) << (8 * k);
  }
}

H::Header_Choice H::decode(int word, int codes) {
  Header_Choice choice;
  const int n = word / kEffectFactor;
  choice.effect = exchangeZeroOne(n % kVariantFactor) + 1;
  choice.variant = n / kVariantFactor + 1;
  for (int k = 0; k < kCodes; ++k) choice.codes[k] = (codes >> (8 * k)) & 0x3F;
  return choice;
}

void Header_Page_Command(int& mode) {
  if (!hasSubDrawing()) {
    Show_Message_Lines(1, kNoSubDrawing, 0);
    return;
  }
  int word = 0, codes = 0;
  if (mode != 0) {
    Header_Choice choice = g_memory.last;
    if (H::isHeaderPage(headerWord())) {
      const int answer = Ask_Yes_No(kKeepQuestion, g_memory.keepAnswer);
      if (answer < 0) return;
      g_memory.keepAnswer = answer;
      if (answer == 1) choice = H::decode(headerWord(), headerCodes());
    }
    if (!askChoice(choice)) return;
    g_memory.last = choice;
    H::encode(choice, word, codes);
  }
  headerWord() = word;
  headerCodes() = codes;
  int status = kOverwrite;
  File_Command_Group(kSaveGroup, kSaveItem, status);
}

void Restore_Header_Links() {
  auto& h = Link_History;
  auto& r = Header_Link_Registers;
  const int i = h.index;
  if (i < 1 || i > yv::history::kEntries) return;
  h.nextHeader[at(i)] = r.pendingNext;
  h.previousHeader[at(i)] = r.pendingPrevious;
  if (!H::isHeaderPage(headerWord())) return;
  Presentation_State.defaultEffect = headerWord() / H::kEffectFactor;
  Redraw_Link_State.headerCodes = headerCodes();
  const bool sameAsBefore = i >= 2 && h.entries[at(i - 1)] == h.entries[at(i)];
  if (sameAsBefore) {
    h.nextHeader[at(i)] = h.nextHeader[at(i - 1)];
    h.previousHeader[at(i)] = h.previousHeader[at(i - 1)];
  }
  r.pendingPrevious = i;
  if (i < 2 || !sameAsBefore) r.pendingNext = i;
}

void Next_Header_Page(int& direction) {
  auto& h = Link_History;
  const bool next = direction == kNext;
  const int current = h.index;
  int k = current, candidate = 0;
  // A page the history holds twice in a row: the walk goes on from it. The
  // walk is bounded: links that lead round in a circle end at the home page.
  for (int steps = 0;; ++steps) {
    const bool inHistory = k >= 1 && k <= yv::history::kEntries;
    const int link = !inHistory ? 0 : next ? h.nextHeader[at(k)] : h.previousHeader[at(k)];
    candidate = candidateOf(link, current);
    if (candidate < 1 || candidate > h.count || steps > yv::history::kEntries) {
      Go_To_Home_Page(kHomeWithHotLinks, kSayNoHomePage);
      return;
    }
    if (h.entries[at(candidate)] != h.entries[at(current)]) break;
    k = candidate;
  }
  const int linkNext = h.nextHeader[at(candidate)], linkPrevious = h.previousHeader[at(candidate)];
  const std::string target = h.entries[at(candidate)];
  // The history names the drawings the user has visited: they open as the
  // user's own choice.
  Presentation_State.transitionOverride = next ? kResetOverride : yv::transition::kSkipPresentation;
  int status = 0;
  Open_Link_Drawing(target, status, Link_Origin::user);
  if (status != 0) {
    Presentation_State.transitionOverride = 0;
    return;
  }
  h.index = h.count = candidate;
  if (!next) {
    Restore_Link_Entry_State();
    int code = kFitExtents, flag = 0;
    Zoom_Command(code, flag);
  }
  Header_Link_Registers.pendingNext = linkNext;
  Header_Link_Registers.pendingPrevious = linkPrevious;
}
