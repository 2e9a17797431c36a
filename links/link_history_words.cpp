// What link macros and slide shows keep of the link history around their
// run, the alternate folder kept around a link, the start-drawing list and
// the opened drawing's title.
#include <array>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "graphics/data_file_lookup.h"
#include "links/hot_link_state.h"
#include "links/link_history.h"
#include "links/link_slots.h"
#include "shell/home_page.h"
#include "shell/text_slots.h"

using namespace yv::link_history;

YV_ENGINE_RECORD(Start_Drawing_List_Record, Start_Drawing_List);

namespace {

// Slot 2 fills targets[0] and slot 41 fills targets[39], as kStartDrawings is 40.
constexpr int kFirstStartSlot = 2;
constexpr int kTitleSlot = 1;
constexpr int kDemoHomeQuiet = 2;
constexpr std::size_t kDrawingNameChars = 32;

// The control words of the history: where it stands and the words each
// entry carries besides its target.
struct History_Words {
  // False until the first save into this area, so a restore before any save changes nothing.
  bool kept = false;
  int index = 0, count = 0;
  Header_Link_Registers_Record registers;
  // One element more than kEntries, because the copies run from 0 to kEntries inclusive.
  std::array<int, yv::history::kEntries + 1> nextHeader{}, previousHeader{}, layers{};
};

struct Kept_Words_Record {
  History_Words areas[2];  // link macros, slide shows
  bool folderKept = false;
  std::string folder;
};
Kept_Words_Record g_kept;
// The reset drops both areas and the kept folder, so a restore after it does nothing until
// something is saved again.
YV_ENGINE_RESET_HOOK([] { g_kept = Kept_Words_Record{}; });

constexpr int kSlideShowCodes = 10;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

}  // namespace

// The tens choose the area and the last digit the action: 1 saves to areas[0], while 12 is above
// 10 and leaves 2 as remainder, so it restores from areas[1]. The targets in entries are not
// copied, so a restore leaves them as they stand.
void Keep_History_Words(int code) {
  History_Words& area = g_kept.areas[code > kSlideShowCodes ? 1 : 0];
  auto& h = Link_History;
  const bool save = code % kSlideShowCodes == 1;
  if (save) {
    area.kept = true;
    area.index = h.index;
    area.count = h.count;
    area.registers = Header_Link_Registers;
    for (int i = 0; i <= yv::history::kEntries; ++i) {
      area.nextHeader[static_cast<std::size_t>(i)] = h.nextHeader[i];
      area.previousHeader[static_cast<std::size_t>(i)] = h.previousHeader[i];
      area.layers[static_cast<std::size_t>(i)] = h.layers[i];
    }
    return;
  }
  // The area stays marked as kept after a restore, so the same words can be put back more than
  // once.
  if (!area.kept) return;
  h.index = area.index;
  h.count = area.count;
  Header_Link_Registers = area.registers;
  for (int i = 0; i <= yv::history::kEntries; ++i) {
    h.nextHeader[i] = area.nextHeader[static_cast<std::size_t>(i)];
    h.previousHeader[i] = area.previousHeader[static_cast<std::size_t>(i)];
    h.layers[i] = area.layers[static_cast<std::size_t>(i)];
  }
}

void Keep_Alternate_Folder(int code) {
  if (code == 1) {
    g_kept.folder = yv::alternateDir();
    g_kept.folderKept = true;
    return;
  }
  // Only a kept folder is put back, once.
  if (!g_kept.folderKept) return;
  setAlternateDirectory(g_kept.folder.c_str(), static_cast<int>(g_kept.folder.size()));
  g_kept.folderKept = false;
}

void Load_Start_Drawing_List() {
  for (int i = 0; i < kStartDrawings; ++i)
    Start_Drawing_List.targets[i] = trimmed(yv::textSlot(kFirstStartSlot + i));
}

void Take_Link_Slots() { Load_Start_Drawing_List(); }

// "plans|House" becomes the store "plans" and the drawing "House"; the store gains ".DTA", passes
// through ufexsa and is put in upper case, while the drawing keeps its case. A target without a
// bar gets neither extension nor bar, and one starting with "^" leaves the title as it was.
void Show_Drawing_Title(const std::string& targetIn) {
  const std::string target = trimmed(targetIn);
  if (target.starts_with("^")) return;
  const std::size_t bar = target.find('|');
  std::string store = target.substr(0, bar);
  std::string drawing =
      bar == std::string::npos ? "" : trimmed(target.substr(bar + 1)).substr(0, kDrawingNameChars);
  if (drawing == "$ANY") drawing = trimmed(Current_Drawing_Names.nameInStore.view());
  // A store named without its extension is the drawing store's.
  const std::size_t fileStart = store.find_last_of("\\/:");
  // The dot is looked for only after the last separator: in "C:\A.B\PLANS" the search starts at 7,
  // finds none, and ".DTA" is added in spite of the dot in the folder name.
  if (bar != std::string::npos &&
      store.find('.', fileStart == std::string::npos ? 0 : fileStart + 1) == std::string::npos)
    store += ".DTA";
  // The title takes whatever ufexsa leaves in the padded field; its status is not looked at.
  std::string field = yv::fixedField(store, yv::history::kEntryChars);
  int status = 0;
  ufexsa(field, status);
  std::string title = yv::upperCase(trimmed(field));
  if (bar != std::string::npos) title += "|" + drawing;
  Set_Text_Slot(kTitleSlot, title, static_cast<int>(title.size()));
}

// Hot-link mode is on only around the jump: it ends switched off, whatever the word was before.
void Go_Demo_Home_Page() {
  Hot_Link_State.word = yv::hot_link::kWaiting;
  yv::assignPadded(Home_Page_State.name, kDemoHomePage);
  Go_To_Home_Page(1, kDemoHomeQuiet);
  Hot_Link_State.word = yv::hot_link::kOff;
}
