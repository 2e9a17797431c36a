#pragma once
// The drawing store (.DTA): a direct-access file of 512-byte records of 128
// big-endian words. Record 1 is the header (index row 1 and the store words),
// records 2-24 index block 1, twelve records from header word 124 index block
// 2; records 2 and 3 also carry the open lock and the write lock. From header
// word 121 on the file holds one record chain per directory entry: 124 data
// words per record, word 127 the end marker, word 128 the link.
//
// Words are numbered 1 to 128 here, as in the file layout.
#include <cstdint>
#include <string>

namespace yv::store {
inline constexpr int kUnit = 10;  // the store unit
inline constexpr int kRecordBytes = 512;
inline constexpr int kRecordWords = 128;
inline constexpr int kDataWords = 124;  // data words of a chain record
inline constexpr int kRowWords = 120;   // index row, entries 1..120
inline constexpr int kRows = 36;
inline constexpr int kEntries = 120;
// Header words.
inline constexpr int kHdrNextFree = 121;
inline constexpr int kHdrHighestEntry = 122;
inline constexpr int kHdrAccessCode = 123;
inline constexpr int kHdrIndexBlock2 = 124;
inline constexpr int kNewStoreNextFree = 37;
inline constexpr int kNewIndexBlock2 = 25;
inline constexpr int kIndexBlock2Records = 12;
inline constexpr int kLastIndexBlock1Record = 24;
// Chain record words.
inline constexpr int kFillerWord = -999;
inline constexpr int kChainEndMarker = -99999;
inline constexpr int kMarkerWord = 127;
inline constexpr int kLinkWord = 128;
// The highest record number a store may use (a store of 512 GB): header
// words beyond it are refused, so that record arithmetic cannot overflow.
inline constexpr int kHighestRecord = 1 << 30;
// Lock block of records 2 and 3 (words 121-126).
inline constexpr int kLockHeld = 12345;
inline constexpr int kLockMarker = 121, kLockUser = 122, kLockDate = 123, kLockTime = 125;
// Word positions of the chain buffer.
inline constexpr int kReadStart = 999;
inline constexpr int kReadFailed = 9999;
// Entry words: rows of Store_Index (directory 1 / directory 2).
inline constexpr int kRowFirstRecordSub = 1, kRowFirstRecordDrw = 2;
inline constexpr int kRowNameSub = 3, kRowNameDrw = 11;  // 8 rows each
inline constexpr int kRowReadCodeSub = 19, kRowWriteCodeSub = 20;
inline constexpr int kRowReadCodeDrw = 21, kRowWriteCodeDrw = 22;
inline constexpr int kRowCreatedSub = 23, kRowWrittenSub = 24;
inline constexpr int kRowCreatedDrw = 25, kRowWrittenDrw = 26;
inline constexpr int kRowProjectSub = 27, kRowProjectDrw = 30;  // 3 rows each
inline constexpr int kRowAuthorSub = 33, kRowAuthorDrw = 35;    // 2 rows each
inline constexpr int kNameWords = 8, kNameChars = 32;
// Messages.
inline constexpr int kIoErrorMessage = 107, kIoStatusMessage = 1352, kReadErrorMessage = 397;
inline constexpr int kPathMessage = 623, kLockIoMessage = 100, kAccessRefusedMessage = 148;
inline constexpr int kOpenFailedMessage = 99;
}  // namespace yv::store

// The store file that is open and the chain buffer shared by every chain
// writer and reader.
struct Store_File_State_Record {
  int unit = yv::store::kUnit;
  int currentRecord = 1;  // writing: the record the buffer goes to; reading: the next to read
  int nextFree = 1;       // header word 121
  int highestEntry = 0;   // header word 122
  int wordPos = 0;        // last word put or taken; 999 read starts; 9999 read failed
  int openFlag = 0;
  int rewriteFlag = 0;
  int entryCode = 0;                                         // directory x 10000 + entry
  int accessWord = 0;                                        // header word 123
  std::int32_t buffer[yv::store::kRecordWords + 1] = {};     // words 1..128
  std::int32_t oldBuffer[yv::store::kRecordWords + 1] = {};  // record of the chain replaced
  int indexBlock2 = yv::store::kNewIndexBlock2;              // header word 124
  int lastRead = 1;
  int sameNameFlag = 0;    // the entry chosen for writing keeps its name
  int writeIntent = 0;     // 1 when the store is opened to be written
  int realsHighFirst = 1;  // writer: high-order word of a double first
  int readHighFirst = 1;   // reader: the same for reading
  int readDoubles = 1;     // reader: reals are doubles (else single words)
};
extern Store_File_State_Record Store_File_State;

// The index of the open store: word e of row r is Store_Index.row[r][e].
struct Store_Index_Table {
  std::int32_t row[yv::store::kRows + 1][yv::store::kRowWords + 1];
  std::int32_t& at(int r, int e) { return row[r][e]; }
  void clear();
};
extern Store_Index_Table Store_Index;

// The I/O status of the last failed record write; while it is not 0 every
// chain writer does nothing.
extern int Store_Io_Error;

namespace yv::store {
// Row of record rec (2..24) of index block 1, and row of record k (0..11) of
// index block 2.
int indexBlock1Row(int record);
int indexBlock2Row(int k);
// Record I/O on the store unit: the 128 words are reversed to and from
// big-endian. status 0 done, else the unit status (-1 beyond the end).
void writeRecord(int unit, int record, const std::int32_t* words1to128, int& status);
void readRecord(int unit, int record, std::int32_t* words1to128, int& status);
// The record a link word names: its absolute value. The one word without
// one stays negative, so that the read of it fails like any record outside
// the file.
int linkedRecord(std::int32_t link);
// A text word from 4 characters (first character lowest) and back.
std::int32_t textWord(std::string_view four);
std::string wordText(std::int32_t word);
// Whether header record words 1..128 can belong to a store: its next free
// record, highest entry and index block 2 within the store's bounds.
bool headerLooksLikeStore(const std::int32_t* words1to128);
// Whether the file begins with such a header (a shorter file does not); the
// file is read on its own, not through the store unit.
bool fileHasStoreHeader(const std::string& file);
}  // namespace yv::store
