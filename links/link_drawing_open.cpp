// The open of a link target: the question about unsaved changes, the store
// and its entry looked up and read whole on trial, and only then the drawing
// cleared and the entry loaded.
#include "links/link_drawing_open.h"

#include <algorithm>
#include <cctype>

#include "base/fixed_text.h"
#include "base/pending.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/clear_drawing.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/text_shortening.h"
#include "files/confined_names.h"
#include "files/drawing_load.h"
#include "files/drawing_mark.h"
#include "files/drawing_place.h"
#include "files/drawing_names.h"
#include "graphics/data_file_lookup.h"
#include "links/slideshow_state.h"
#include "base/text_case.h"

namespace {

constexpr int kUnsavedChanges = 2618, kLoadQuestion = 735;
constexpr int kShownTargetChars = 64;
constexpr int kKept = 1, kNotOpened = 1;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// Unsaved changes are thrown away only when the user agrees.
bool changesMayGo(const std::string& target) {
  if (Journal_Enabled() == 0 || Slideshow_Player_Active() != 0) return true;
  Open_Message_Window();
  std::string shown;
  Shorten_Text(kShownTargetChars, target, shown);
  const std::string line = "About to load:- " + trimmed(shown);
  Put_Message_Line(line, static_cast<int>(line.size()));
  Show_Message(kUnsavedChanges);
  return Ask_Yes_No(kLoadQuestion, 0) == 1;
}

// The store opened at the named drawing's entry; false (said by the store
// layer) when either is not found. "$ANY" becomes the drawing the user
// picks from the store's directory (or the one picked last time).
bool findEntry(const std::string& store, std::string& drawing) {
  const std::string name = yv::fixedField(drawing, yv::store::kNameChars);
  int words[yv::store::kNameWords];
  for (int i = 0; i < yv::store::kNameWords; ++i)
    words[i] =
        yv::store::textWord(std::string_view(name).substr(static_cast<std::size_t>(4 * i), 4));
  int first = 0, status = 0;
  Find_Store_Entry(store, words, first, status);
  if (status != 0 || first <= 0) return false;
  std::string found;
  for (int w : words) found += yv::store::wordText(w);
  drawing = trimmed(found);
  return true;
}

// Whether the entry's chain reads whole: it is read on trial into the
// drawing, outside the undo journal and without a question (no merge the
// user would be asked about), and taken out again whatever came of it, so
// a chain that is cut short or damaged is refused before the drawing is
// cleared for it.
bool entryReadsWhole(const std::string& store, const std::string& drawing) {
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  const int journalWas = Journal.off;
  Journal.off = 1;
  int opt1 = 0, opt2 = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  const bool read = yv::load::readStoreEntry({store, drawing, false}, yv::load::kTrialSelection, sx,
                                             sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  Remove_Entities_Since_Mark(mark);
  Show_All_Class_Usage();
  Journal.off = journalWas;
  return read;
}

}  // namespace

void Open_Link_Drawing(const std::string& target, int& status, Link_Origin origin) {
  status = kNotOpened;
  const std::string used = trimmed(target);
  const std::size_t bar = used.find('|');
  if (bar == std::string::npos || trimmed(used.substr(bar + 1)).empty()) {
    // Pictures and part files named by a link are not opened yet.
    YV_PENDING();
    return;
  }
  if (!changesMayGo(used)) {
    status = kKept;
    return;
  }
  std::string store = trimmed(used.substr(0, bar));
  // A target may name its store without the extension.
  const std::size_t fileStart = store.find_last_of("\\/:");
  if (store.find('.', fileStart == std::string::npos ? 0 : fileStart + 1) == std::string::npos)
    store += ".DTA";
  std::string drawing = yv::upperCase(trimmed(used.substr(bar + 1)));
  if (origin == Link_Origin::drawing) {
    store = yv::confine::resolvedPath(store, yv::drawingOwnFolder());
    if (store.empty() || !yv::confine::mayOpenFromDrawing(store)) return;
  }
  if (!findEntry(store, drawing)) return;
  const std::string path = yv::store::currentStorePath();
  Close_Store(0);
  if (!entryReadsWhole(path, drawing)) {
    const std::string source = path + "|" + drawing;
    Show_Message_Text(yv::load::kUnreadable, source, static_cast<int>(source.size()));
    return;
  }
  if (!findEntry(path, drawing)) return;
  Clear_Drawing(yv::clear::kFull);
  Current_Drawing_Names.fileName.set(yv::store::currentStorePath());
  Current_Drawing_Names.storePath.set(yv::store::currentStorePath());
  Current_Drawing_Names.nameInStore.set(drawing);
  int selection = 0, mode = yv::load::kLocated, view = 1, opt1 = 0, opt2 = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, mode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  if (yv::store::storeOpen()) Close_Store(0);
}
