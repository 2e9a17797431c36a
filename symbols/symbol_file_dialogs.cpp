/*
 * Keeps a copy of the in-memory symbol file's header and tables, gives it back on request, and
 * runs the dialog for its two codes and symbol count. One walk over the fields serves both saving
 * and restoring, so the two orders cannot drift apart. The dialog takes the codes it shows from
 * the image, but its answers go back only through the caller's arguments.
 */
#include "symbols/symbol_file_dialogs.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_metrics.h"

using namespace yv::symbol_file_dialogs;

// The header and tables kept aside in 4-byte words (empty: nothing kept).
struct Kept_Symbol_Header {
  std::vector<std::int32_t> words;
};
YV_ENGINE_RECORD(Kept_Symbol_Header, Kept_Header);

namespace {

constexpr int kCodeChars = 4;

// Copies the bits unchanged, so a size comes back exactly; a numeric conversion would drop its
// fraction.
std::int32_t floatWord(float f) {
  std::int32_t w = 0;
  std::memcpy(&w, &f, sizeof w);
  return w;
}

float wordFloat(std::int32_t w) {
  float f = 0;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

// Walks the kept fields in their order: keep 1 copies the image into the
// words, else the words into the image.
void transfer(Symbol_File_Image_Record& image, std::vector<std::int32_t>& words, bool keep) {
  // Definition words and attribute prompts are not part of the walk, so giving back leaves those
  // in the image as they are.
  std::size_t k = 0;
  auto word = [&](int& field) {
    if (keep)
      words.push_back(field);
    else
      field = words[k++];
  };
  auto real = [&](float& field) {
    if (keep)
      words.push_back(floatWord(field));
    else
      field = wordFloat(words[k++]);
  };
  word(image.header1);
  word(image.header2);
  word(image.layout);
  word(image.count);
  for (int& w : image.labels) word(w);
  for (float& f : image.sizes) real(f);
  for (int& w : image.metrics) word(w);
  for (int& w : image.offsets) word(w);
  word(image.promptFlag);
  word(image.trailing);
}

}  // namespace

void Save_Symbol_File_Header(int mode) {
  if (mode == kKeep) {
    Kept_Header.words.clear();
    transfer(Symbol_File_Image, Kept_Header.words, true);
    return;
  }
  // The walk takes words by position without a bounds check, so anything but a full set (484 head
  // words, the prompt flag and the trailing word) is left alone.
  if (Kept_Header.words.size() != static_cast<std::size_t>(kKeptWords)) return;
  transfer(Symbol_File_Image, Kept_Header.words, false);
}

// "AB" gives 0x20204241: A in the lowest byte, then B, then two blanks.
int Pack_Header_Code(const std::string& code) {
  std::uint32_t w = 0;
  for (int i = 0; i < kCodeChars; ++i) {
    const unsigned char c =
        i < static_cast<int>(code.size()) ? static_cast<unsigned char>(code[i]) : ' ';
    w |= static_cast<std::uint32_t>(c) << (8 * i);
  }
  return static_cast<int>(w);
}

std::string Unpack_Header_Code(int word) {
  std::string code;
  const auto w = static_cast<std::uint32_t>(word);
  for (int i = 0; i < kCodeChars; ++i) {
    const char c = static_cast<char>((w >> (8 * i)) & 0xFF);
    // A zero byte becomes a blank, so a word of 0 unpacks to four blanks and packs again as
    // 0x20202020.
    code.push_back(c == '\0' ? ' ' : c);
  }
  return code;
}

void Symbol_File_Header_Dialog(int& code1, int& code2, int& count) {
  using yv::symbol_metrics::kFewestSymbols;
  using yv::symbol_metrics::kMostSymbols;
  const bool askCount = count > 0;
  const int items = askCount ? 3 : 2;
  int kinds[3] = {5, 5, 2};
  const int labels[3] = {kCodeLabel, kAccessLabel, yv::symbol_metrics::kCountPrompt};
  // A count of 20 is shown as it is, while 5 is shown as 16.
  const int shownCount = count >= kFewestSymbols && count <= kMostSymbols ? count : kDefaultCount;
  double values[3] = {0, 0, static_cast<double>(shownCount)};
  std::string texts[3] = {Unpack_Header_Code(Symbol_File_Image.header1),
                          Unpack_Header_Code(Symbol_File_Image.header2), ""};
  const double ranges[6] = {0, 0, 0, 0, kFewestSymbols, kMostSymbols};
  int result = 0;
  Option_Dialog(kHeaderTitle, items, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return;
  code1 = Pack_Header_Code(texts[0]);
  code2 = Pack_Header_Code(texts[1]);
  if (askCount) count = Rounded_Symbol_Count(static_cast<int>(values[2]));
}
