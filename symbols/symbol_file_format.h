#pragma once
// The symbol-file image and its two stored encodings (.SYM).
//
// A symbol file carries, in this order: two header words, the layout word
// (characters per font * 256 + grid rows), the count n (definition words in
// use plus one), 192 label words, 96 sizes, 96 metrics words, 96 offset
// words, definition words 1..n, 96 attribute-prompt words and a trailing
// word. The word-record form is "YVSQ" and every word big-endian; the
// unformatted form is one framed record of the items up to the definitions
// and, when the file has attribute prompts, a second one of the rest, each
// framed by its little-endian byte length before and after.
//
// This file has no engine dependency: the program that writes the shipped
// fonts uses it too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yv::symfile {
inline constexpr int kSymbols = 96;
inline constexpr int kLabelWords = 2 * kSymbols;
inline constexpr int kDefinitionWords = 64000;
inline constexpr int kEmptyCount = kSymbols + 1;
inline constexpr int kHeadWords = 4 + kLabelWords + 3 * kSymbols;  // items 1-8
inline constexpr int kTailWords = kSymbols + 1;                    // items 10-11
inline constexpr int kDefaultGridRows = 41;
inline constexpr int kDefaultLayout = kSymbols * 256 + kDefaultGridRows;
inline constexpr int kPromptMarker = 32500;  // low half opening an attribute prompt
}  // namespace yv::symfile

// The one symbol file held in memory. Tables are indexed by symbol index - 1
// (character code - 32); definitions[k - 1] is definition word k.
struct Symbol_File_Image_Record {
  int unit = 15;
  int header1 = 0;  // four characters, the first in the lowest byte
  int header2 = 0;  // the access code, packed the same way
  int layout = yv::symfile::kDefaultLayout;
  int count = yv::symfile::kEmptyCount;
  int labels[yv::symfile::kLabelWords] = {};  // words 1-96: characters 1-4, 97-192: 5-8
  float sizes[yv::symfile::kSymbols] = {};
  int metrics[yv::symfile::kSymbols] = {};
  int offsets[yv::symfile::kSymbols] = {};
  int definitions[yv::symfile::kDefinitionWords] = {};
  int prompts[yv::symfile::kSymbols] = {};
  int promptFlag = 0;
  int trailing = 0;
};

namespace yv {
// Two signed 16-bit halves of a word: low the x code, high the y code.
int packHalves(int low, int high);
int lowHalf(int word);
int highHalf(int word);

enum class SymbolFileFault {
  None,
  Truncated,     // the file ends before the items it announces
  BadFraming,    // an unformatted record whose lengths do not agree
  BadCount,      // a count outside the definition area
  BadLayout,     // more than 96 characters per font
  BadDirectory,  // a directory word pointing outside the words read
  BadPrompt,     // an attribute-prompt index outside the words read
};

// Items 1-11 as stored words, in file order.
std::vector<std::int32_t> symbolFileWords(const Symbol_File_Image_Record& image);
// The whole file in the word-record form.
std::vector<unsigned char> wordRecordSymbolFile(const Symbol_File_Image_Record& image);
// The whole file in the unformatted form (record 2 only with the prompt flag).
std::vector<unsigned char> unformattedSymbolFile(const Symbol_File_Image_Record& image);

// True when the bytes are of the word-record form ("YVSQ" first).
bool isWordRecordSymbolFile(std::span<const unsigned char> bytes);
// Reads a file of either form into `image` (which the caller holds as a
// scratch copy: on a fault it is left partly filled). Every count and index
// is checked against the words read.
SymbolFileFault readSymbolFile(std::span<const unsigned char> bytes,
                               Symbol_File_Image_Record& image);
// The checks of the read on an image already filled: count, layout,
// directory and prompt indexes.
SymbolFileFault checkSymbolImage(const Symbol_File_Image_Record& image);

// The label of symbol index 1-96 (up to 8 characters; blanks and NULs at
// its end cut), "" for an index outside the file.
std::string symbolLabel(const Symbol_File_Image_Record& image, int index);
// Gives symbol `index` (1-96) its label, cut at 8 characters.
void setSymbolLabel(Symbol_File_Image_Record& image, int index, std::string_view label);
// The first symbol index labelled `label` (compared as stored), 0 when none.
int labelledSymbol(const Symbol_File_Image_Record& image, std::string_view label);
}  // namespace yv
