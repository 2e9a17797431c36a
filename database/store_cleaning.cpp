// Cleaning one drawing store: the live chains of both directories are
// copied, record after record, into a new store whose chains follow one
// another from record 37, optionally in name order.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/safe_replace.h"
#include "base/units.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "shell/engine_start.h"

using namespace yv::store;

YV_ENGINE_RECORD(Store_Cleaning_State_Record, Store_Cleaning_State);

namespace {

constexpr std::array<int, kEntryRows> kSubRows = {kRowFirstRecordSub,
                                                  3,
                                                  4,
                                                  5,
                                                  6,
                                                  7,
                                                  8,
                                                  9,
                                                  10,
                                                  kRowReadCodeSub,
                                                  kRowWriteCodeSub,
                                                  kRowCreatedSub,
                                                  kRowWrittenSub,
                                                  kRowProjectSub,
                                                  28,
                                                  29,
                                                  kRowAuthorSub,
                                                  34};
constexpr std::array<int, kEntryRows> kDrawingRows = {kRowFirstRecordDrw,
                                                      11,
                                                      12,
                                                      13,
                                                      14,
                                                      15,
                                                      16,
                                                      17,
                                                      18,
                                                      kRowReadCodeDrw,
                                                      kRowWriteCodeDrw,
                                                      kRowCreatedDrw,
                                                      kRowWrittenDrw,
                                                      kRowProjectDrw,
                                                      31,
                                                      32,
                                                      kRowAuthorDrw,
                                                      36};

struct Live_Entry {
  int entry;
  std::string name;
};

void showCleanFailure() {
  const std::string t = "(In DRFLCL)";
  Open_Message_Window();
  Show_Message_Text(kIoErrorMessage, t, static_cast<int>(t.size()));
  Show_Messages_And_Wait();
}

// The live entries of a directory; the first-record word of every other
// entry becomes 0 and its other rows are cleared, so that a removed entry
// becomes a never-used one.
std::vector<Live_Entry> liveEntries(int directory) {
  const auto rows = entryRows(directory);
  std::vector<Live_Entry> live;
  for (int e = 1; e <= kEntries; ++e) {
    if (Store_Index.at(rows[0], e) < 1) {
      for (int r : rows) Store_Index.at(r, e) = 0;
      continue;
    }
    std::string name(kNameChars, ' ');
    Get_Entry_Name(e, name, directory);
    live.push_back({e, name});
  }
  return live;
}

// The records the source file holds: no chain of it is longer, so a chain
// that runs on past that count loops.
int recordsOf(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return 0;
  return static_cast<int>(st.st_size / kRecordBytes);
}

// Copies the chain that begins at `first` of the source into the target
// from record `next` on; false on an I/O failure or a chain that leaves
// the file or loops.
bool copyChain(int first, int targetUnit, int& next, int recordLimit) {
  std::int32_t w[kRecordWords + 1];
  int record = first, copied = 0;
  while (record > 0) {
    if (++copied > recordLimit) return false;
    int st = 0;
    readRecord(Store_File_State.unit, record, w, st);
    if (st != 0) return false;
    const int oldLink = w[kLinkWord];
    w[kLinkWord] = oldLink > 0 ? next + 1 : 0;
    writeRecord(targetUnit, next, w, st);
    if (st != 0) return false;
    ++next;
    record = oldLink;
  }
  return true;
}

// The target is written beside its name and takes it only when complete.
struct Target_File {
  std::string host, temp;
  bool open = false;
  bool openAt(const std::string& name) {
    host = name;
    int error = 0;
    temp = yv::makeSiblingTemp(host, error);
    if (temp.empty() || error != 0) return false;
    Open_Unit_Direct(kCleanTargetUnit, temp, kRecordBytes, "UNFORMATTED", "OLD", "READWRITE", " ",
                     error);
    open = error == 0;
    if (open)
      yv::useRecordBlocks(kCleanTargetUnit);  // written in order, record after record
    else
      yv::discardTemp(temp);
    return open;
  }
  bool commit() {
    int error = 0;
    Close_Unit(kCleanTargetUnit, error);
    open = false;
    if (error == 0) error = yv::commitReplace(temp, host);
    if (error != 0) yv::discardTemp(temp);
    return error == 0;
  }
  ~Target_File() {
    if (!open) return;
    Close_Unit(kCleanTargetUnit);
    yv::discardTemp(temp);
  }
};

}  // namespace

namespace yv::store {

std::span<const int, kEntryRows> entryRows(int directory) {
  return directory == kDrawingDirectory ? std::span<const int, kEntryRows>(kDrawingRows)
                                        : std::span<const int, kEntryRows>(kSubRows);
}

int cleanStoreInto(const std::string& source, const std::string& target, bool sortSub,
                   bool sortDrawings, int* order, int& count) {
  count = 0;
  Store_File_State.writeIntent = 0;
  int st = 0;
  Open_Store(yv::fixedField(yv::usedText(source), kPathChars), 1, st);
  if (st != 0) return 1;
  const int recordLimit = recordsOf(yv::usedText(source));
  Target_File out;
  if (!out.openAt(yv::usedText(target))) {
    showCleanFailure();
    Close_Store(-1);
    return 2;
  }
  int next = kNewStoreNextFree, highest = 0;
  bool ok = true;
  for (int d : {kSubDirectory, kDrawingDirectory}) {
    std::vector<Live_Entry> live = liveEntries(d);
    const bool sort = d == kSubDirectory ? sortSub : sortDrawings;
    if (sort) {
      std::stable_sort(live.begin(), live.end(),
                       [](const Live_Entry& a, const Live_Entry& b) { return a.name < b.name; });
      std::vector<int> newOrder;
      for (const auto& l : live) newOrder.push_back(l.entry);
      Remap_Index_Columns(entryRows(d), newOrder.data(), static_cast<int>(newOrder.size()));
    }
    // For directory 1 the old entry numbers in their new order (unchanged
    // without a sort), for the parts library and the thumbnails.
    if (d == kSubDirectory)
      for (const auto& l : live) order[count++] = l.entry;
    if (sort)
      for (std::size_t i = 0; i < live.size(); ++i) live[i].entry = static_cast<int>(i) + 1;
    // The store's highest entry counts the entries of both directories.
    if (!live.empty()) highest = std::max(highest, live.back().entry);
    const int firstRow = entryRows(d)[0];
    for (const auto& l : live) {
      const int first = Store_Index.at(firstRow, l.entry);
      Store_Index.at(firstRow, l.entry) = next;
      if (!copyChain(first, kCleanTargetUnit, next, recordLimit)) {
        ok = false;
        break;
      }
    }
    if (!ok) break;
  }
  if (ok) {
    Store_File_State.nextFree = next;
    Store_File_State.highestEntry = highest;
    REAWRI(yv::usedText(target), kCleanTargetUnit, st);
    if (st != 0) out.open = false;  // REAWRI closed the unit
    ok = st == 0 && out.commit();
  }
  Close_Store(-1);
  if (!ok) {
    showCleanFailure();
    return 2;
  }
  return 0;
}

}  // namespace yv::store

void Remap_Index_Columns(std::span<const int> rows, const int* order, int count) {
  for (int r : rows) {
    std::int32_t moved[kEntries + 1] = {};
    for (int i = 1; i <= count && i <= kEntries; ++i) {
      const int from = order[i - 1];
      if (from >= 1 && from <= kEntries) moved[i] = Store_Index.at(r, from);
    }
    for (int e = 1; e <= kEntries; ++e) Store_Index.at(r, e) = moved[e];
  }
}

void DRFLCL(const std::string& source, const std::string& target) {
  int sortSub = 0, sortDrawings = 0;
  if (Misc_Options.WDXFDWG < 1) {
    constexpr int kYesNoKind = 1, kFields = 2;
    const int kinds[kFields] = {kYesNoKind, kYesNoKind};
    const int labels[kFields] = {kSortSubLabel, kSortDrawingsLabel};
    double values[kFields] = {0, 0};
    std::string texts[kFields];
    const double ranges[2 * kFields] = {};
    int result = 0;
    Option_Dialog(kCleaningTitle, kFields, kinds, labels, values, texts, 1, ranges, result);
    if (result < 0) return;
    sortSub = values[0] != 0 ? 1 : 0;
    sortDrawings = values[1] != 0 ? 1 : 0;
  }
  auto& c = Store_Cleaning_State;
  if (cleanStoreInto(source, target, sortSub != 0, sortDrawings != 0, c.order, c.count) != 0)
    return;
  c.sorted = sortSub;
  c.lastTarget = yv::usedText(target);
  After_Clean_Store(source, target, c.order, c.count, sortSub);
}
