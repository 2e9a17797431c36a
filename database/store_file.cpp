/*
 * Holds the shared state of the open store and moves its 128-word records between memory and a
 * unit. The open and save code place each index record in Store_Index through the same two row
 * tables, so together they must name rows 2 to 36 once each; row 1 travels in the header record.
 */
#include "database/store_file.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/engine_reset.h"
#include "base/units.h"
#include "base/word_records.h"

YV_ENGINE_RECORD(Store_File_State_Record, Store_File_State);
YV_ENGINE_RECORD(Store_Index_Table, Store_Index);
YV_ENGINE_RECORD(int, Store_Io_Error, 0);

void Store_Index_Table::clear() { std::memset(row, 0, sizeof row); }

namespace yv::store {

namespace {
// Rows held by records 2 .. 24 of index block 1, and by the twelve records
// of index block 2 in order.
constexpr int kBlock1Rows[kLastIndexBlock1Record + 1] = {
    0, 0, 2, 3, 4, 11, 12, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
constexpr int kBlock2Rows[kIndexBlock2Records] = {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18};
}  // namespace

// Record 5 holds row 11, for example, because rows 5 to 10 lie in block 2; a record outside 2 to
// 24 gives row 0.
int indexBlock1Row(int record) {
  return record >= 2 && record <= kLastIndexBlock1Record ? kBlock1Rows[record] : 0;
}
int indexBlock2Row(int k) { return k >= 0 && k < kIndexBlock2Records ? kBlock2Rows[k] : 0; }

// The swap works on a copy, so the caller's words keep their native order; element 0 is not
// written.
void writeRecord(int unit, int record, const std::int32_t* words, int& status) {
  std::int32_t file[kRecordWords];
  std::memcpy(file, words + 1, sizeof file);
  swapBytes4(file, static_cast<int>(sizeof file));
  if (record < 1) {
    status = 1;
    return;
  }
  Unit_Write_Direct(unit, record, file, static_cast<int>(sizeof file), status);
  if (status != 0 && Unit_Io_Status != 0) status = Unit_Io_Status;
}

void readRecord(int unit, int record, std::int32_t* words, int& status) {
  std::int32_t file[kRecordWords];
  if (record < 1) {
    status = -1;
    return;
  }
  Unit_Read_Direct(unit, record, file, static_cast<int>(sizeof file), status);
  if (status != 0) {
    // A negative status passes unchanged, so the end of the file stays distinct from an I/O error;
    // on failure the caller's words are untouched.
    if (status > 0 && Unit_Io_Status != 0) status = Unit_Io_Status;
    return;
  }
  swapBytes4(file, static_cast<int>(sizeof file));
  std::memcpy(words + 1, file, sizeof file);
}

// INT_MIN is returned as it is because its absolute value does not fit an int.
int linkedRecord(std::int32_t link) { return link == INT_MIN ? link : std::abs(link); }

// Short text is padded with blanks: "AB" gives 0x20204241.
std::int32_t textWord(std::string_view four) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) {
    const unsigned char c =
        i < static_cast<int>(four.size()) ? static_cast<unsigned char>(four[i]) : ' ';
    v = (v << 8) | c;
  }
  return static_cast<std::int32_t>(v);
}

// A zero word, as a cleared index holds, reads as four blanks instead of NUL characters.
std::string wordText(std::int32_t word) {
  if (word == 0) return "    ";
  std::string t(4, ' ');
  const auto v = static_cast<std::uint32_t>(word);
  for (int i = 0; i < 4; ++i) t[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  return t;
}

}  // namespace yv::store
