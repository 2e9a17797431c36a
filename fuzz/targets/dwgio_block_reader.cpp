// A file read through the kit's block cache: every line of it, then the
// bytes themselves as the moves to make (seeks absolute and relative, reads
// of any size, bytes taken and put back, lines into buffers of any size),
// so that the moves wander within and across blocks and past either end;
// then the file loaded by the kit through the program's file layer.
#include <cstring>
#include <vector>

#include "exchange/dwgio.h"
#include "fuzz/fuzz_support.h"

namespace {

// The moves read from the input, three bytes each: what to do and a 16-bit
// argument.
void wander(Block_File* file, const std::uint8_t* data, std::size_t size) {
  std::vector<char> buffer(70000);
  const std::size_t moves = size / 3 < 4000 ? size / 3 : 4000;
  for (std::size_t i = 0; i < moves; ++i) {
    const std::uint8_t what = data[3 * i];
    const int argument = data[3 * i + 1] | data[3 * i + 2] << 8;
    switch (what % 7) {
      case 0: dwgio_bgets(buffer.data(), argument % 300, file); break;
      case 1: dwgio_bseek(file, static_cast<long>(argument) * 41, 0); break;
      case 2: dwgio_bseek(file, static_cast<long>(static_cast<std::int16_t>(argument)), 1); break;
      case 3: dwgio_bread(buffer.data(), 1, static_cast<std::size_t>(argument), file); break;
      case 4: dwgio_bgetc(file); break;
      case 5: dwgio_bungetc(argument & 0xff, file); break;
      default: dwgio_bseek(file, argument, what & 1); break;
    }
    dwgio_btell(file);
    dwgio_beof(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = yv::fuzz::writeScratchFile("blocks.bin", data, size);
  Block_File* file = dwgio_bopen(path.c_str());
  if (!file) return 0;
  char line[81];
  while (dwgio_bgets(line, sizeof line, file)) {}
  dwgio_bseek(file, 0, 0);
  wander(file, data, size);
  dwgio_bclose(file);
  adSetFileHooks(dwgio_file_hooks());
  if (adDrawing* dwg = adDrawingLoad(path.c_str())) adCloseFile(dwg);
  adSetFileHooks(nullptr);
  return 0;
}
