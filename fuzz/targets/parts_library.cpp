// The parts readers on one input: read as the parts library of a store
// (every list the loader walks, the list of a whole-store read too) and as a
// part file copied into the working parts file.
#include <filesystem>

#include "base/fixed_text.h"
#include "base/units.h"
#include "database/drawing_parts.h"
#include "database/parts_files.h"
#include "database/parts_records.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "fuzz/fuzz_support.h"

namespace {
void freshWorkingFile(const std::string& name) {
  auto& work = Work_Parts_File;
  Close_Unit(42);
  work = Parts_File_State{};
  work.unit = 42;
  work.header = yv::parts::newHeader();
  Parts_Lists = Parts_Lists_Record{};
  Parts_Lists.workingName = name;
  std::filesystem::remove(name);
  int error = 0;
  Open_Unit_Direct(42, name, 512, "UNFORMATTED", "UNKNOWN", "READWRITE", "DENYNONE", error);
  int status = 0;
  yv::parts::writeRecord(42, 1, work.header, status);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string library = yv::fuzz::writeScratchFile("FUZZ.PTA", data, size);
  const std::string part = yv::fuzz::writeScratchFile("FUZZ.DF3", data, size);
  const std::string store = yv::fuzz::scratchPath("FUZZ.DTA");
  freshWorkingFile(yv::fuzz::scratchPath("WORK.TMP"));
  for (int entry : {1, 2, 5}) {
    Store_Names.current = yv::fixedField(store, 256);
    Store_Directory_State.currentEntry = entry;
    Copy_Parts_To_Temp(entry == 5 ? -99 : 0);
  }
  Add_Part_From_DF3("FUZZ", part);
  Find_Work_Part("FUZZ", 1);
  Close_Unit(42);
  Store_Names.current = std::string(256, ' ');
  return 0;
}
