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
// The File menu's recent entries stand between the Options pop-up (the one
// holding Go To Home Page SubDrawing) and Import: entry 0, entries 1 to 8,
// and the More pop-up with entries 9 to 30.
constexpr unsigned kHomePageCommand = 142, kImportCommand = 174;
constexpr int kFirstInMore = 9;
constexpr const char* kMoreLabel = "&More...";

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
  if (Ini_Write_Blocked != 0 || !*yv::mainIniFile()) return;
  for (int k = 1; k <= kLastEntry; ++k)
    iniWriteString(kSection, std::to_string(k).c_str(),
                   g_entries[static_cast<std::size_t>(k)].c_str(), yv::mainIniFile());
}

// The position in menu m of the item that is command id, or of the pop-up
// that holds it; -1 when m has neither.
int positionOf(pl::Menu m, unsigned id) {
  for (int i = 0; i < pl::menuItemCount(m); ++i) {
    if (pl::menuItemId(m, i) == static_cast<int>(id)) return i;
    const pl::Menu sub = pl::subMenu(m, i);
    if (pl::isMenu(sub) && pl::menuState(sub, id, pl::mf::byCommand) >= 0) return i;
  }
  return -1;
}

// The File menu and the first position of its recent entries; false when
// the menu loaded has no such place.
bool recentPlace(pl::Menu bar, pl::Menu& file, int& first, int& import) {
  const int at = positionOf(bar, kImportCommand);
  if (at < 0) return false;
  file = pl::subMenu(bar, at);
  const int options = positionOf(file, kHomePageCommand);
  import = positionOf(file, kImportCommand);
  first = options + 1;
  return options >= 0 && import >= first;
}

// The menu text of entry k: its number and name, a long name shortened.
std::string labelOf(int k) {
  std::string padded = g_entries[static_cast<std::size_t>(k)].substr(0, kTextSlotWidth);
  padded.resize(kTextSlotWidth, ' ');
  Set_Text_Slot(kMenuSlot, padded, kTextSlotWidth);
  Shorten_Menu_Name();
  return "&" + std::to_string(k) + " " + trimmed(yv::textSlot(kMenuSlot));
}

bool named(int k) { return !trimmed(g_entries[static_cast<std::size_t>(k)]).empty(); }

// The recent part of the File menu made again: an item for each entry that
// names a drawing (the home page apart, then the most recent ones, those
// from 9 on in the More pop-up), none for an empty entry, and a pop-up or a
// separator only where it has items to set apart.
void showEntries(pl::Menu bar) {
  pl::Menu file = pl::kNoMenu;
  int first = 0, import = 0;
  if (!recentPlace(bar, file, first, import)) return;
  for (int i = first; i < import; ++i)
    pl::deleteMenu(file, static_cast<unsigned>(first), pl::mf::byPosition);
  const auto before = [&](unsigned flags, std::uintptr_t id, const std::string& text) {
    pl::insertMenu(file, kImportCommand, pl::mf::byCommand | flags, id, text);
  };
  const auto addBefore = [&](int k) {
    before(pl::mf::string, static_cast<std::uintptr_t>(kFirstRecentCommand + k), labelOf(k));
  };
  before(pl::mf::separator, 0, "");
  if (named(0)) {
    addBefore(0);
    before(pl::mf::separator, 0, "");
  }
  bool recent = false;
  for (int k = 1; k < kFirstInMore; ++k) {
    if (!named(k)) continue;
    addBefore(k);
    recent = true;
  }
  pl::Menu more = pl::kNoMenu;
  for (int k = kFirstInMore; k <= kLastEntry; ++k) {
    if (!named(k)) continue;
    if (more == pl::kNoMenu) more = pl::createPopupMenu();
    pl::appendMenu(more, pl::mf::string, static_cast<std::uintptr_t>(kFirstRecentCommand + k),
                   labelOf(k));
  }
  if (more != pl::kNoMenu) {
    before(pl::mf::popup, static_cast<std::uintptr_t>(more), kMoreLabel);
    recent = true;
  }
  if (recent) before(pl::mf::separator, 0, "");
}

}  // namespace

int guiLoadRecentList() {
  readEntries();
  showEntries(pl::Menu{gxMainMenu()});
  for (int k = 0; k < kRecentEntries; ++k) {
    const std::string used = trimmed(g_entries[static_cast<std::size_t>(k)]);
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
void offerRecentDrawing(const std::string& target) {
  const std::string name = trimmed(target).substr(0, kTextSlotWidth);
  if (name.empty()) return;
  readEntries();
  if (sameName(trimmed(g_entries[1]), name)) return;  // the most recent already
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  int front = 0;
  yvUpdateRecentList(front);
}

const std::string& recentEntry(int k) {
  return g_entries[static_cast<std::size_t>(std::clamp(k, 0, kLastEntry))];
}
}  // namespace yv
