#include "gui/recent_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "base/settings.h"
#include "database/text_shortening.h"
#include "gui/main_window.h"
#include "links/link_slots.h"
#include "platform/window/menu.h"
#include "shell/text_slots.h"

namespace {

constexpr const char* kSection = "SubDrawings";
constexpr int kMenuSlot = 31;
constexpr int kLastEntry = kRecentEntries - 1;
constexpr int kNoWriteBack = 99;

std::array<std::string, kRecentEntries> g_entries;

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

void readEntries() {
  for (int k = 0; k < kRecentEntries; ++k) {
    char value[kTextSlotWidth + 1] = {};
    iniReadString(kSection, std::to_string(k).c_str(), " ", value, sizeof value, yv::mainIniFile());
    g_entries[static_cast<std::size_t>(k)] = value;
  }
}

// Entries 1 .. n - 1 move down by one; the text becomes entry 1.
void toFront(int n, std::string text) {  // a copy: text may be one of the entries
  for (int k = n; k > 1; --k)
    g_entries[static_cast<std::size_t>(k)] = g_entries[static_cast<std::size_t>(k - 1)];
  g_entries[1] = std::move(text);
}

void writeEntries() {
  for (int k = 1; k <= kLastEntry; ++k)
    iniWriteString(kSection, std::to_string(k).c_str(),
                   g_entries[static_cast<std::size_t>(k)].c_str(), yv::mainIniFile());
}

}  // namespace

int guiLoadRecentList() {
  readEntries();
  const pl::Menu menu{gxMainMenu()};
  for (int k = 0; k < kRecentEntries; ++k) {
    const std::string& entry = g_entries[static_cast<std::size_t>(k)];
    std::string padded = entry.substr(0, kTextSlotWidth);
    padded.resize(kTextSlotWidth, ' ');
    Set_Text_Slot(kMenuSlot, padded, kTextSlotWidth);
    Shorten_Menu_Name();
    const std::string label = "&" + std::to_string(k) + " " + trimmed(yv::textSlot(kMenuSlot));
    pl::modifyMenu(menu, static_cast<unsigned>(kFirstRecentCommand + k),
                   pl::mf::byCommand | pl::mf::string,
                   static_cast<std::uintptr_t>(kFirstRecentCommand + k), label);
    const std::string used = trimmed(entry);
    Set_Text_Slot(k + 1, used, static_cast<int>(used.size()));
  }
  return 0;
}

void yvUpdateRecentList(int& n) {
  // Only -30 to 30 and 99 name something to do; any other n leaves the list,
  // the settings and the menu alone.
  if (n != kNoWriteBack && (n < -kLastEntry || n > kLastEntry)) return;
  readEntries();
  int move = n;
  if (n < 0) {
    for (int k = -n; k < kLastEntry; ++k)
      g_entries[static_cast<std::size_t>(k)] = g_entries[static_cast<std::size_t>(k + 1)];
    g_entries[kLastEntry] = " ";
  } else if (n == 0) {
    const std::string name = trimmed(yv::textSlot(1));
    move = 0;
    for (int k = 1; k <= kLastEntry && move == 0; ++k)
      if (sameName(trimmed(g_entries[static_cast<std::size_t>(k)]), name)) move = k;
    // No match: the name becomes entry 1 and entry 30 is dropped.
    if (move == 0) toFront(kLastEntry, name);
  }
  if (move > 0 && move <= kLastEntry) toFront(move, g_entries[static_cast<std::size_t>(move)]);
  if (n != kNoWriteBack) writeEntries();
  guiLoadRecentList();
  Take_Link_Slots();  // the hot-link layer keeps its own copy of the list
}

namespace yv {
const std::string& recentEntry(int k) {
  return g_entries[static_cast<std::size_t>(std::clamp(k, 0, kLastEntry))];
}
}  // namespace yv
