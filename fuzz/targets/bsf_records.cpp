// A BSF file read record by record by each of the typed readers in turn.
#include <fcntl.h>
#include <unistd.h>

#include "base/bsf_records.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("RECORDS.BSF", data, size);
  const int stream = ::open(file.c_str(), O_RDONLY);
  if (stream < 0) return 0;
  // Every record has a four-byte head, so the file bounds the reads.
  const std::size_t most = size / 4 + 2;
  int result = 0;
  for (std::size_t i = 0; i < most && result != kBsfHeadFailed; ++i) {
    std::int16_t code = 0, length = 0, small = 0;
    std::int32_t word = 0;
    double real = 0;
    unsigned char bytes[64];
    switch (i % 5) {
      case 0: result = bsfRdShort(stream, small); break;
      case 1: result = bsfRdLong(stream, word); break;
      case 2: result = bsfRdDouble(stream, real); break;
      case 3: result = bsfRdBytes(stream, bytes, sizeof bytes); break;
      default:
        result = bsfRdCode(stream, code, length);
        if (result >= 0 && length > 0) result = bsfRdBytes(stream, bytes, sizeof bytes);
        break;
    }
  }
  ::close(stream);
  return 0;
}
