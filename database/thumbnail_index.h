#pragma once
// The index block of the thumbnail file in memory and its checked reading
// and writing on unit 43. Word 1: the extra picture of entry 0; word e+1:
// the first block of entry e's picture (negative: deleted); word 128: the
// highest block in use.
#include <array>
#include <string>

namespace yv::thumbnails {
inline constexpr int kUnit = 43;
inline constexpr int kBlockBytes = 512;
inline constexpr int kIndexWords = 128;
inline constexpr int kEntries = 120;
inline constexpr int kHighestWord = 128;
inline constexpr int kFileKind = 43;  // ".TTA"
}  // namespace yv::thumbnails

struct Thumbnail_File_Record {
  std::string name = std::string(256, ' ');                  // formed by Open_Thumbnail_File
  std::array<int, yv::thumbnails::kIndexWords + 1> index{};  // words 1..128
};
extern Thumbnail_File_Record Thumbnail_File;

namespace yv::thumbnails {
// The index word w (1..128) in memory.
int& word(int w);
// All words 0, the highest block 1: the index of a file not yet written.
void resetIndex();
// True while the drawing-store extension is the standard ".DTA".
bool storeTypeStandard();
// The thumbnail file beside the store of that name (a "|" and what follows
// dropped; a three-letter extension replaced), completed by the folder
// where it is found.
std::string nameForStore(const std::string& store);
// Whether the index words fit a file of that many bytes: whole blocks, the
// index there, and every picture word and the highest block inside it.
bool indexFitsFile(const std::array<int, kIndexWords + 1>& index, long long bytes);
// Opens the existing file on unit 43 for update and reads its index; a
// file that cannot be opened, is short or whose words leave it is reported
// with its name (messages 107, 623, 1352) and not touched: failed 1.
void openIndex(const std::string& file, const char* where, int& failed);
// Writes the index as record 1 and closes unit 43; a failure is reported
// with the routine's name and the status: failed 1.
void writeIndex(const char* where, int& failed);
}  // namespace yv::thumbnails
