// Copy_Parts_To_Temp: the parts of the drawing being read, from the store's
// library into the working parts file.
#include <algorithm>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/drawing_parts.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "files/drawing_load.h"
#include "symbols/symbol_services.h"

namespace {
using namespace yv::parts;

constexpr int kWholeStoreMode = -99;
constexpr std::size_t kLoadedDrawings = 10;
constexpr std::string_view kTrace = "(In Copy_Parts_To_Temp)";
// "Part kept; another drawing's part of the same name is not taken:"
constexpr int kNameHeldMessage = 4062;

// True when the pair is already loaded; else it is recorded (while room).
bool alreadyLoaded(const std::string& store, int entry) {
  auto& table = Parts_Lists.loadedDrawings;
  for (const auto& d : table)
    if (d.store == store && d.entry == entry) return true;
  if (table.size() < kLoadedDrawings) table.push_back({store, entry});
  return false;
}

// Takes one library part into the working file.
bool takePart(const std::string& name, int libraryFirst, bool marked) {
  auto& work = Work_Parts_File;
  const auto& lists = Parts_Lists;
  List_Cursor at;
  Walk_Failure failure;
  if (!nextFreeWorkSlot(work, at, kTrace, lists.workingName, failure)) return false;
  const int first = work.header[kHighestWord] + 1;
  setSlotName(work.directory, at.slot, name);
  slotFirst(work.directory, at.slot) = marked ? -first : first;
  work.current = first;
  int status = 0;
  writeRecord(work.unit, at.record, work.directory, status);
  if (status != 0) {
    reportIo(kTrace, lists.workingName, status);
    return false;
  }
  const auto& lib = Parts_Library_File;
  const Chain_Source source{lib.unit, libraryFirst, false, lib.header[kHighestWord],
                            lists.libraryName};
  return copyChain(source, work, kTrace, lists.workingName, failure);
}
}  // namespace

void Copy_Parts_To_Temp(int mode) {
  auto& lists = Parts_Lists;
  const std::string store = yv::store::currentStorePath();
  const int entry = Store_Directory_State.currentEntry;
  const bool expanding = Refsym_Level() != 0;
  if (!expanding) {
    lists.topStore = store;
    lists.topEntry = entry;
  }
  if (!store.empty() && mode != kWholeStoreMode && alreadyLoaded(store, entry)) return;
  std::string storeName = yv::fixedField(store, 256);
  int failed = 0;
  Open_Parts_Library(storeName, mode, 0, failed);
  if (failed != 0) return;
  const int list = mode == kWholeStoreMode && !expanding ? 1 : entry;
  const std::string source = store + "|" + std::to_string(entry);
  const bool otherDrawing = expanding && (store != lists.topStore || entry != lists.topEntry);
  const bool marked = yv::load::mergeFlagSet() || otherDrawing;
  auto& lib = Parts_Library_File;
  if (list >= 1 && list <= kHighestWord) {
    List_Cursor at;
    Walk_Failure failure;
    while (nextLibraryEntry(lib, list, at, kTrace, lists.libraryName, failure)) {
      const std::string name = partName(slotName(lib.directory, at.slot), true);
      const auto held = std::find(lists.loadedParts.begin(), lists.loadedParts.end(), name);
      if (held != lists.loadedParts.end()) {
        // The first part of the name stays; the user hears that this
        // drawing's part of that name is not the one drawn.
        const auto from =
            lists.loadedFrom[static_cast<std::size_t>(held - lists.loadedParts.begin())];
        if (from != source) tellUser(kNameHeldMessage, name);
        continue;
      }
      lists.loadedParts.push_back(name);
      lists.loadedFrom.push_back(source);
      if (!takePart(name, slotFirst(lib.directory, at.slot), marked)) break;
    }
  }
  auto& work = Work_Parts_File;
  int status = 0;
  writeRecord(work.unit, 1, work.header, status);
  if (status != 0) reportIo(kTrace, lists.workingName, status);
  Close_Unit(lib.unit);
}
