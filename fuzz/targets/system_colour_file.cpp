// A system colour file (Options > System Colour > Retrieve): the eight
// colours read from it, or the colours as they were.
#include "base/units.h"
#include "database/file_name_forms.h"
#include "database/unit_files.h"
#include "fuzz/fuzz_support.h"
#include "shell/system_colour_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace C = yv::system_colours;
  std::string name = yv::fuzz::writeScratchFile("OFFICE.SYC", data, size);
  File_Name_Folders.work = yv::fuzz::scratchFolder() + "/";
  int result = 0;
  Open_Named_File(C::kReadUnit, name, -C::kFileType, result);
  if (result != 0) return 0;
  int words[8] = {1, 2, 3, 757575, 0, 990000, 0, 999999};
  C::readColourWords(C::kReadUnit, words);
  Close_Unit(C::kReadUnit);
  return 0;
}
