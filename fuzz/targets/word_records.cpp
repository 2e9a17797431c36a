// A word-record file read record by record, with field sizes of one word, a
// double and a run of words in turn, then read again from its first record.
#include "base/word_records.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("RECORDS.SQ", data, size);
  int handle = 0, status = 0;
  sqOpen(file, static_cast<int>(file.size()), kWordRecordRead, handle, status);
  if (status != 0 && status != -1) return 0;
  // Each record takes at least a word, so the file bounds the reads.
  const std::size_t most = size / 4 + 2;
  for (int pass = 0; pass < 2; ++pass) {
    status = 0;
    for (std::size_t i = 0; i < most && status == 0; ++i) {
      int word = 0, words[6] = {};
      double real = 0;
      switch (i % 3) {
        case 0: sqReadRecord(handle, status, 1, &word, 4); break;
        case 1: sqReadRecord(handle, status, 2, &real, 8, &word, 4); break;
        default: sqReadRecord(handle, status, 3, words, 12, &real, 8, words + 3, 12); break;
      }
    }
    sqRewind(handle);
  }
  sqClose(handle, 0);
  return 0;
}
