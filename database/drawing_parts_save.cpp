// Save_Drawing_Parts and Copy_Temps_To_Part_Core: the parts a saved
// drawing's reference symbols use go from the working parts file into the
// store's library, under the drawing's entry.
#include <algorithm>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/drawing_parts.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"
#include "database/records.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/entity_class.h"

namespace {
using namespace yv::parts;

constexpr int kWholeStoreMode = -99;
constexpr int kOpenForUpdate = 2;
constexpr int kCollectingMessage = 3177, kSavingMessage = 3178, kLeftOutMessage = 3135;
// "Parts left out of the save:" with their count.
constexpr int kLeftOutCountMessage = 4063;
constexpr std::string_view kTrace = "(In Copy_Temps_To_Part_Core)";
constexpr std::string_view kPartPrefix = "??";

bool isUsed(const std::string& name) {
  auto& lists = Parts_Lists;
  if (lists.collecting == 0) return true;
  const std::string wanted = partName(name, true);
  if (std::find(lists.usedParts.begin(), lists.usedParts.end(), wanted) != lists.usedParts.end())
    return true;
  tellUser(kLeftOutMessage, name);
  ++lists.leftOut;
  return false;
}

// Puts the working part of slot `at` into the next library slot.
bool savePart(const List_Cursor& at, List_Cursor& slot, int list) {
  auto& lib = Parts_Library_File;
  auto& work = Work_Parts_File;
  const auto& lists = Parts_Lists;
  Walk_Failure failure;
  if (++slot.slot > kSlots &&
      !nextDirectory(lib, list, slot, true, kTrace, lists.libraryName, failure))
    return false;
  if (slot.slot == 0) slot.slot = 1;
  setSlotName(lib.directory, slot.slot, slotName(work.directory, at.slot));
  int& first = slotFirst(lib.directory, slot.slot);
  if (first < 0) first = -first;
  if (first == 0) first = lib.header[kHighestWord] + 1;
  lib.current = first;
  int status = 0;
  writeRecord(lib.unit, slot.record, lib.directory, status);
  if (status != 0) {
    reportIo(kTrace, lists.libraryName, status);
    return false;
  }
  const Chain_Source source{work.unit, slotFirst(work.directory, at.slot), false,
                            work.header[kHighestWord], lists.workingName};
  return copyChain(source, lib, kTrace, lists.libraryName, failure);
}

// Marks the slot after the last one written as the end of the list.
bool markEnd(List_Cursor& slot, int list, bool wroteAny) {
  auto& lib = Parts_Library_File;
  const auto& lists = Parts_Lists;
  Walk_Failure failure;
  if (!wroteAny) {
    slot = List_Cursor{};
    if (!nextDirectory(lib, list, slot, true, kTrace, lists.libraryName, failure)) return false;
  }
  if (slot.slot >= kSlots) {
    // The list ends with its record, unless an older, longer list goes on.
    if (lib.directory[kLinkWord] == 0) return true;
    if (!nextDirectory(lib, list, slot, false, kTrace, lists.libraryName, failure)) return false;
  }
  Record& dir = lib.directory;
  std::string name = slotName(dir, slot.slot + 1);
  name[0] = '\0';
  setSlotName(dir, slot.slot + 1, name);
  int status = 0;
  writeRecord(lib.unit, slot.record, dir, status);
  if (status != 0) reportIo(kTrace, lists.libraryName, status);
  return status == 0;
}
}  // namespace

void yv::parts::noteUsedPart(const std::string& name) {
  auto& lists = Parts_Lists;
  if (lists.collecting == 0) return;
  const std::string wanted = partName(name, true);
  if (std::find(lists.usedParts.begin(), lists.usedParts.end(), wanted) == lists.usedParts.end())
    lists.usedParts.push_back(wanted);
}

void yv::parts::collectUsedParts() {
  const int highest = Drawing_Counts.highest(kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    const std::string text = yv::symbolText(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    if (text.size() <= kPartPrefix.size() || text.compare(0, 2, kPartPrefix) != 0) continue;
    noteUsedPart(std::string(yv::trimmedRight(text.substr(2, 32))));
  }
}

void Copy_Temps_To_Part_Core(int saveMode) {
  Show_Message(kSavingMessage);
  const int mode = saveMode > 99 ? kWholeStoreMode : saveMode;
  std::string storeName = yv::fixedField(yv::store::currentStorePath(), 256);
  int failed = 0;
  Open_Parts_Library(storeName, mode, kOpenForUpdate, failed);
  if (failed != 0) return;
  const int list = mode == kWholeStoreMode ? 1 : Store_Directory_State.currentEntryKept;
  auto& lib = Parts_Library_File;
  if (list < 1 || list > kHighestWord) {
    Close_Unit(lib.unit);
    return;
  }
  List_Cursor at, slot;
  Walk_Failure failure;
  bool wroteAny = false, ok = true;
  while (ok &&
         nextUsedWorkEntry(Work_Parts_File, at, isUsed, kTrace, Parts_Lists.workingName, failure)) {
    ok = savePart(at, slot, list);
    wroteAny = wroteAny || ok;
  }
  if (ok && failure.status == 0) ok = markEnd(slot, list, wroteAny);
  int writeFailed = 0;
  yv::parts::writeLibraryHeader(writeFailed);
}

void Save_Drawing_Parts(int saveMode) {
  auto& lists = Parts_Lists;
  if (lists.collecting == 0) {
    Copy_Temps_To_Part_Core(saveMode);
    return;
  }
  Show_Message(kCollectingMessage);
  lists.usedParts.clear();
  lists.leftOut = 0;
  yv::parts::collectUsedParts();
  // A drawing that uses no part still gets its list written, empty, so that
  // the parts of an earlier save do not come back with the next load.
  Copy_Temps_To_Part_Core(saveMode);
  lists.usedParts.clear();
  if (lists.leftOut > 0) Show_Message_Int(kLeftOutCountMessage, lists.leftOut);
  lists.leftOut = 0;
}
