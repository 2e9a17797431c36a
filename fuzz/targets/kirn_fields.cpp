// A data file of a KIRN program: opened as a program opens it, read line by
// line, each line taken apart by every field reader (integer, real, text
// quoted and raw) and skipped through, until the end of the file.
#include <string>

#include "fuzz/fuzz_support.h"
#include "kirn/kirn_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.DAT", data, size);
  int n = 0;
  if (kirn_fopen(file, 0, n) != 1) return 0;
  Kirn_Select_File(n);
  // Every line takes at least one byte, so the file bounds the reads.
  int status = 1;
  for (std::size_t line = 0; line <= size && status == 1; ++line) {
    Kirn_Next_Line(status);
    if (status != 1) break;
    Kirn_Set_Raw_Read(static_cast<int>(line % 2));
    // Each round takes at least one character or ends the line.
    for (int round = 0; round < 600; ++round) {
      const int before = Kirn_Files.table[n].position;
      int value = 0, found = 0, length = 0;
      double real = 0.0;
      std::string text;
      Kirn_Read_Int_Field(static_cast<int>(line % 7) + 1, value, found);
      Kirn_Read_Real_Field(512, real, found);
      Kirn_Read_Text_Field(text, static_cast<int>(round % 5) + 1, length);
      Kirn_Text_To_Int(text, 0, value, found);
      Kirn_Text_To_Real(text, 0, real, found);
      if (Kirn_Files.table[n].position == before) Kirn_Skip_Chars(1);
      if (Kirn_Files.table[n].position == before) break;
    }
  }
  Kirn_Set_Raw_Read(0);
  Kirn_Close_All_Files();
  return 0;
}
