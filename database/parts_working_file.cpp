// The working parts file (unit 42): made anew with every new drawing, it
// holds the parts of the drawings loaded since.
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/temp_files.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/parts_file.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"
#include "shell/path_services.h"

// The functions below share these two records: header and directory are changed in memory first
// and reach the file through a writeRecord call.
YV_ENGINE_RECORD(Parts_File_State, Work_Parts_File);
YV_ENGINE_RECORD(Parts_Lists_Record, Parts_Lists);

namespace {
using namespace yv::parts;

// Deletes the file only when the unit is open and writable; any other unit gets a plain close, so
// a file opened read-only stays on disk.
void closeAndDelete(int unit) {
  if (yv::unitOpen(unit) && !yv::unitReadOnly(unit))
    Close_And_Delete_Unit(unit);
  else
    Close_Unit(unit);
}
}  // namespace

void Create_Temp_Parts_File() {
  auto& work = Work_Parts_File;
  auto& lists = Parts_Lists;
  makeTempPTA();
  const std::string name = yv::lastTempName();
  work.unit = yv::parts::kWorkingUnit;
  work.header = newHeader();
  work.directory.fill(0);
  work.current = 0;
  lists.loadedParts.clear();
  lists.loadedFrom.clear();
  lists.loadedDrawings.clear();
  closeAndDelete(work.unit);
  lists.workingName = name;
  int error = 0;
  Open_Unit_Direct(work.unit, name, kRecordBytes, "UNFORMATTED", "UNKNOWN", "READWRITE", "DENYNONE",
                   error);
  if (error != 0) {
    // The unit's own I/O status is preferred; the error code of the open stands in when that
    // status is 0.
    const int status = Unit_Io_Status != 0 ? Unit_Io_Status : error;
    Show_Message_Text(kOpenFailedMessage, name, static_cast<int>(name.size()));
    const std::string line = "in create_temp_parts_file";
    Put_Message_Line(line, static_cast<int>(line.size()));
    Show_Message_Int(kIoStatusMessage, status);
    return;
  }
  int status = 0;
  writeRecord(work.unit, 1, work.header, status);
  if (status != 0) {
    reportIo("(In Create_Temp_Parts_File)", name, status);
    Close_Unit(work.unit);
  }
}

// Walks the directory slots and returns the part's first record, or 0 when the walk ends without
// it. A hit also sets work.current; a miss leaves it alone. Letter case counts, as partName is not
// asked to upper-case.
int Find_Work_Part(const std::string& name, int acceptMarked) {
  auto& work = Work_Parts_File;
  const std::string wanted = partName(name);
  List_Cursor at;
  Walk_Failure failure;
  for (;;) {
    if (++at.slot > kSlots) {
      if (!nextDirectory(work, 1, at, false, "(In Find_Work_Part)", Parts_Lists.workingName,
                         failure))
        return 0;
      continue;
    }
    const int first = slotFirst(work.directory, at.slot);
    // An empty slot ends the whole search, so used slots must stand without gaps: an entry behind
    // one would not be found.
    if (first == 0) return 0;
    if (slotName(work.directory, at.slot) != wanted) continue;
    // A negative first record is a marked entry. With -57 in the slot, acceptMarked 1 gives 57,
    // while 0 lets the walk go on to a later slot of the same name.
    if (first > 0 || acceptMarked != 0) {
      work.current = first < 0 ? -first : first;
      return work.current;
    }
  }
}

void Copy_DF3_To_Temp_Core(const std::string& partFile) {
  const std::string name = yv::usedText(partFile);
  Close_Unit(kPartFileUnit);
  int error = 0;
  Open_Unit_Direct(kPartFileUnit, name, kRecordBytes, "UNFORMATTED", "OLD", "READ", "", error);
  if (error != 0) {
    reportIo("(In Open_Df3)", name, Unit_Io_Status != 0 ? Unit_Io_Status : error);
    Close_Unit(kPartFileUnit);
    return;
  }
  Chain_Source source{kPartFileUnit, 1, true, 0, name};
  Walk_Failure failure;
  copyChain(source, Work_Parts_File, "(In Copy_DF3_To_Temp_Core)", Parts_Lists.workingName,
            failure);
  Close_Unit(kPartFileUnit);
}

void Add_Part_From_DF3(const std::string& name, const std::string& partFile) {
  auto& work = Work_Parts_File;
  // Only an unmarked entry counts as present here, so a part whose sole entry is marked gets a
  // further slot.
  if (Find_Work_Part(name, 0) != 0) return;
  List_Cursor at;
  Walk_Failure failure;
  if (!nextFreeWorkSlot(work, at, "(In Add_Part_From_DF3)", Parts_Lists.workingName, failure))
    return;
  // The part is to start right behind the highest record in use: with 40 in the header, the slot
  // gets 41.
  const int first = work.header[kHighestWord] + 1;
  setSlotName(work.directory, at.slot, partName(name));
  slotFirst(work.directory, at.slot) = first;
  int status = 0;
  writeRecord(work.unit, at.record, work.directory, status);
  if (status != 0) {
    reportIo("(In Add_Part_From_DF3)", Parts_Lists.workingName, status);
    return;
  }
  work.current = first;
  std::string file = yv::fixedField(yv::usedText(partFile), 256);
  int code = 0;
  Resolve_File_Path(file, code);
  Copy_DF3_To_Temp_Core(file);
  // The header on disk follows, so that another reader of the file sees the
  // part's records.
  writeRecord(work.unit, 1, work.header, status);
}
