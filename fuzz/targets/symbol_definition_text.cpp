// A symbol definition text (SYMDEF.TXT) read as the symbol editor reads it
// back: every line into definition words, then stored as symbol 1.
#include <string>

#include "database/file_name_forms.h"
#include "fuzz/fuzz_support.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)yv::fuzz::writeScratchFile("SYMDEF.TXT", data, size);
  // The reader finds the text in the work folder: the private one.
  std::string work = "C:" + yv::fuzz::scratchFolder() + "/";
  for (char& c : work)
    if (c == '/') c = '\\';
  File_Name_Folders.work = work;
  Symbol_File_Image = Symbol_File_Image_Record{};
  int failed = 0, ox = 0, oy = 0, cx = 0, cy = 0, width = 0;
  Read_Symbol_Definition_Text(failed, ox, oy, cx, cy, width, 1, 0);
  if (failed == 0) Store_Symbol_Definition(1, failed);
  return 0;
}
