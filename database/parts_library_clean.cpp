// The rebuilt parts library of a cleaned store: every kept entry's parts
// copied densely into a new file, under the entry's new number.
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/file_prompts.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"

namespace {
using namespace yv::parts;

constexpr std::string_view kTrace = "(In Clean_PTA)";

bool openNewLibrary(Parts_File_State& target, const std::string& name) {
  int error = 0;
  // The unit must be free before it can be connected to another file.
  Close_Unit(target.unit);
  int exists = 0;
  File_Exists(name, exists);
  if (exists == 1) {
    Open_Unit_Direct(target.unit, name, kRecordBytes, "UNFORMATTED", "OLD", "READWRITE", "DENYNONE",
                     error);
    // The old file is opened only to connect it to the unit, because deletion works through the
    // unit.
    if (error == 0) Close_And_Delete_Unit(target.unit, error);
  }
  Open_Unit_Direct(target.unit, name, kRecordBytes, "UNFORMATTED", "UNKNOWN", "READWRITE",
                   "DENYNONE", error);
  // A failed open must not end up as status 0, so 1 stands in when the unit layer has no code of
  // its own.
  int status = error != 0 ? (Unit_Io_Status != 0 ? Unit_Io_Status : 1) : 0;
  if (status == 0) writeRecord(target.unit, 1, target.header, status);
  if (status != 0) reportIo(kTrace, name, status);
  return status == 0;
}

// Copies the parts of old entry `from` into the list of new entry `to`.
bool copyEntry(Parts_File_State& old, const std::string& oldName, Parts_File_State& target,
               const std::string& newName, int from, int to) {
  List_Cursor reading, writing;
  Walk_Failure failure;
  while (nextLibraryEntry(old, from, reading, kTrace, oldName, failure)) {
    const std::string name = slotName(old.directory, reading.slot);
    const int first = slotFirst(old.directory, reading.slot);
    // A new cursor stands at the last slot, so the first part already asks for a directory record.
    // The same step adds another one when the slots are used up.
    if (++writing.slot > kSlots &&
        !nextDirectory(target, to, writing, true, kTrace, newName, failure))
      return false;
    // A fresh directory record leaves the cursor at slot 0, before the first slot.
    if (writing.slot == 0) writing.slot = 1;
    setSlotName(target.directory, writing.slot, name);
    // This has to be the record at which copyChainDense starts, so it is taken after nextDirectory
    // has claimed its own record. In an empty library the directory becomes record 2 and the first
    // chain starts at 3; if that has three records, the next part starts at 6.
    slotFirst(target.directory, writing.slot) = target.header[kHighestWord] + 1;
    int status = 0;
    writeRecord(target.unit, writing.record, target.directory, status);
    if (status != 0) {
      reportIo(kTrace, newName, status);
      return false;
    }
    const Chain_Source source{old.unit, first, false, old.header[kHighestWord], oldName};
    if (!copyChainDense(source, target, kTrace, newName, failure)) return false;
  }
  // The walk returns false both at the end of the list and on a failure; only the status tells
  // them apart.
  return failure.status == 0;
}
}  // namespace

void Clean_PTA(const std::string& oldStore, const std::string& newStore, const int* oldEntries,
               int count, int renumber, int& status) {
  // Stays 0 on every early return, so the caller sees 1 only after a complete rebuild.
  status = 0;
  Clear_Current_Drawing_Name();
  const std::string oldName = libraryNameOf(oldStore);
  const std::string newName = libraryNameOf(newStore);
  int exists = 0;
  File_Exists(oldName, exists);
  if (exists != 1) {
    // With no old library there is nothing to copy, but a file already under the new name would
    // pass for the new store's library, so it is removed.
    File_Exists(newName, exists);
    if (exists == 1) {
      int error = 0;
      Open_Unit_Direct(kCleanedLibraryUnit, newName, kRecordBytes, "UNFORMATTED", "OLD",
                       "READWRITE", "DENYNONE", error);
      if (error == 0) Close_And_Delete_Unit(kCleanedLibraryUnit, error);
    }
    return;
  }
  // The working file and the open library stay as they were: the rebuild
  // keeps its own states.
  Parts_File_State target;
  target.unit = kCleanedLibraryUnit;
  target.header = newHeader();
  if (!openNewLibrary(target, newName)) {
    Close_Unit(target.unit);
    return;
  }
  Parts_File_State old;
  old.unit = kLibraryUnit;
  // Unit 41 is borrowed to read the old library, so whatever library was open there is closed, and
  // the unit is closed again at the end.
  Close_Unit(kLibraryUnit);
  int error = 0;
  Open_Unit_Direct(kLibraryUnit, oldName, kRecordBytes, "UNFORMATTED", "OLD", "READ", "DENYNONE",
                   error);
  int readStatus = error != 0 ? (Unit_Io_Status != 0 ? Unit_Io_Status : 1) : 0;
  if (readStatus == 0) readRecord(kLibraryUnit, 1, old.header, readStatus);
  bool done = readStatus == 0;
  if (!done) reportIo(kTrace, oldName, readStatus);
  for (int i = 1; done && i <= count; ++i) {
    const int from = oldEntries[i - 1];
    // With old entries 3 and 7, renumbering gives 1 and 2; without it they stay 3 and 7.
    const int to = renumber != 0 ? i : from;
    // Header words 1 to 127 are list heads and word 128 is the highest record, so 128 cannot be an
    // entry. A skipped entry still uses up its number i.
    if (from < 1 || from > 127 || to < 1 || to > 127) continue;
    done = copyEntry(old, oldName, target, newName, from, to);
  }
  int writeStatus = 0;
  // The list heads and the highest record have changed only in memory so far; without this write
  // the copied parts could not be found.
  writeRecord(target.unit, 1, target.header, writeStatus);
  if (writeStatus != 0) reportIo(kTrace, newName, writeStatus);
  Close_Unit(target.unit);
  Close_Unit(kLibraryUnit);
  status = done && writeStatus == 0 ? 1 : 0;
}
