#pragma once
// The reader of line-style files (".LNS"): each style of the file becomes a
// 1024-byte line-type record, ready to be stored in the line-type table.
//
// A style is a header line "*NAME,description" followed by a parameter line
// and its element lines. Dash styles ("scale,pen,width,code,code" and then
// up to 13 dashes, gaps, dots and bracketed texts or symbols) and compound
// styles ("M,count,scale,flags,pen,width,width" and four lines per parallel
// element) are read. A style that does not read (a number that is not one,
// an unclosed bracket or quote, a count beyond the limits) is reported with
// the file and its line and skipped; the other styles still load.
#include <string>
#include <vector>

#include "graphics/line_type_blocks.h"
#include "graphics/line_type_record.h"

namespace yv::lns {
inline constexpr int kMaxDashElements = 13, kMaxCompoundElements = 16;
inline constexpr int kMaxTextChars = 255, kHeaderChars = 46, kMaxLineChars = 255;
inline constexpr int kMaxRecords = 2047;
// Results of lnsReadFile.
inline constexpr int kRead = 0, kEarlyEnd = -1, kNotRead = -2, kFound = -777;
// Fields of a compound style's record, by byte offset.
inline constexpr int kCompoundNames = 64;        // 16 names of 32 characters
inline constexpr int kCompoundResolved = 576;    // 16 words, -1 until resolved
inline constexpr int kCompoundOffsets = 640;     // 16 floats
inline constexpr int kCompoundFirstCode = 704;   // 16 words
inline constexpr int kCompoundSecondCode = 768;  // 16 words
inline constexpr int kCompoundFlags = 832, kCompoundCode = 836;
inline constexpr int kCompoundWidth1 = 840, kCompoundWidth2 = 844;
// Fields of a dash style's record.
inline constexpr int kTextStart = 480, kTextChars = 536;
inline constexpr int kAlongOffsets = 592, kAcrossOffsets = 648, kRotations = 704, kScales = 760;
// Where the record once held pointers to a "#" block; always zeros now.
inline constexpr int kBlockPointers = 920, kBlockPointerBytes = 84;
// Messages.
inline constexpr int kNotFoundMessage = 93;
inline constexpr int kFileErrorMessage = 2860, kSkippedMessage = 2872;
inline constexpr int kBlockLinesMessage = 2900, kErrorTitleMessage = 2899;
inline constexpr int kTooManyMessage = 2911, kMemoryMessage = 2912;
}  // namespace yv::lns

struct Line_Style_Reader_Record {
  std::vector<Line_Type_Record> records;  // the styles read, in file order
  // The "#" block entries of each record (same index), kept apart from it.
  std::vector<std::vector<Line_Type_Block_Entry>> blocks;
  std::string currentFile = "STYLES.LNS";  // the file the load dialog offers
  std::string lastFile;                    // the file read last
};
extern Line_Style_Reader_Record Line_Style_Reader;

// Reads the styles of a file, all of them or (wanted not empty) only the
// style of that name. The records read before are dropped.
int lnsReadFile(const std::string& fileName, const std::string& wanted);
void lnsFreeRecords();
// Cleans one line in place: leading blanks, line ends, a comment after ";"
// outside brackets and blanks outside quotes go; the length left.
int lnsCleanLine(std::string& text);

namespace yv {
// The width code a file's code 0 to 12 stands for (negative codes unchanged).
int lineStyleWidthCode(int fileCode);
// The header text of a record (name, comma and description) and its name
// alone (up to the first ",").
std::string lineStyleHeader(const Line_Type_Record& record);
std::string lineStyleName(const Line_Type_Record& record);
// True when the name part of a header is the wanted name (letter case aside).
bool lineStyleNameMatches(const std::string& header, const std::string& wanted);
// A beep and the message with its detail in the text window.
void lineStyleMessage(int message, const std::string& detail);
}  // namespace yv
