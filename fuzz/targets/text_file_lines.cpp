// A text file read line by line as the engine reads KIRN program texts,
// into a short field and into a long one.
#include "base/read_file_lines.h"
#include "fuzz/fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.KRN", data, size);
  for (int width : {8, 512}) {
    int status = 0, end = 0;
    Open_Read_File(file.c_str(), status);
    if (status != 0) return 0;
    std::string field(static_cast<std::size_t>(width), ' ');
    // Every line takes at least one byte, so the file bounds the reads.
    for (std::size_t i = 0; i <= size && end == 0 && status == 0; ++i)
      Read_File_Line(field.data(), status, end, width);
  }
  Close_Read_File();
  return 0;
}
