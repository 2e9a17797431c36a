/*
 * Turns the symbol-file image into bytes and back in both stored forms. Writing first flattens the
 * image into one list of words, which each form then encodes in its own byte order and framing.
 * Reading picks the form by the first four bytes, checks count and lengths before copying, fills
 * the image through shared helpers that take a word reader, and finishes with the same image check
 * for both forms. The word-packing and label functions at the end work on an image directly.
 */
#include "symbols/symbol_file_format.h"

#include <cstring>

namespace {
using namespace yv::symfile;

constexpr unsigned char kMagic[4] = {'Y', 'V', 'S', 'Q'};

void putBig(std::vector<unsigned char>& out, std::int32_t word) {
  const auto u = static_cast<std::uint32_t>(word);
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(u >> shift));
}
void putLittle(std::vector<unsigned char>& out, std::int32_t word) {
  const auto u = static_cast<std::uint32_t>(word);
  for (int shift = 0; shift <= 24; shift += 8)
    out.push_back(static_cast<unsigned char>(u >> shift));
}
std::int32_t getBig(const unsigned char* p) {
  return static_cast<std::int32_t>((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                   (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]});
}
std::int32_t getLittle(const unsigned char* p) {
  return static_cast<std::int32_t>((std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                                   (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]});
}

// The bits of the float are stored, not its value rounded to an integer; wordFloat reverses this
// exactly.
std::int32_t floatWord(float f) {
  std::int32_t w = 0;
  std::memcpy(&w, &f, sizeof w);
  return w;
}
float wordFloat(std::int32_t w) {
  float f = 0.0F;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

// The words of items 1-8 into the image, from a reader of word k.
template <typename Word>
void takeHead(Symbol_File_Image_Record& image, Word word) {
  // The order here must match symbolFileWords, or files written by one would be misread by the
  // other. Byte order is left to the reader passed in.
  image.header1 = word(0);
  image.header2 = word(1);
  image.layout = word(2);
  image.count = word(3);
  int k = 4;
  for (int& w : image.labels) w = word(k++);
  for (float& f : image.sizes) f = wordFloat(word(k++));
  for (int& w : image.metrics) w = word(k++);
  for (int& w : image.offsets) w = word(k++);
}

// The count must have passed countFits first, since it bounds the writes into the array. Words
// past it are zeroed so that nothing from an earlier fill of the image remains.
template <typename Word>
void takeDefinitions(Symbol_File_Image_Record& image, Word word) {
  for (int i = 0; i < image.count; ++i) image.definitions[i] = word(i);
  for (int i = image.count; i < kDefinitionWords; ++i) image.definitions[i] = 0;
}

template <typename Word>
void takeTail(Symbol_File_Image_Record& image, Word word) {
  for (int i = 0; i < kSymbols; ++i) image.prompts[i] = word(i);
  image.trailing = word(kSymbols);
}

// The lower bound keeps the 96 directory words inside the words read; the upper one keeps the copy
// inside the definition array.
bool countFits(int count) { return count >= kSymbols && count <= kDefinitionWords; }

// A definition stops at its end word (low half 0) or at an attribute prompt;
// one of them must lie within its directory range so that a walk over the
// words never runs past them.
bool definitionEnds(const Symbol_File_Image_Record& image, int first, int last) {
  // The caller has already checked that first and last lie within 1 to count; word k sits at index
  // k - 1.
  for (int k = first; k <= last; ++k) {
    const int x = yv::lowHalf(image.definitions[k - 1]);
    if (x == 0 || x == kPromptMarker) return true;
  }
  return false;
}

yv::SymbolFileFault readWordRecord(std::span<const unsigned char> bytes,
                                   Symbol_File_Image_Record& image) {
  if (bytes.size() < 4) return yv::SymbolFileFault::Truncated;
  const unsigned char* base = bytes.data() + 4;
  // A partial word at the end is dropped by the division, and whole words beyond those needed are
  // ignored.
  const std::size_t words = (bytes.size() - 4) / 4;
  if (words < 4) return yv::SymbolFileFault::Truncated;
  const int count = getBig(base + 12);
  if (!countFits(count)) return yv::SymbolFileFault::BadCount;
  // An empty file has count 97, so it needs 484 + 97 + 97 = 678 words after the four opening
  // bytes.
  const std::size_t need = static_cast<std::size_t>(kHeadWords + count + kTailWords);
  if (words < need) return yv::SymbolFileFault::Truncated;
  takeHead(image, [&](int k) { return getBig(base + 4 * k); });
  const unsigned char* defs = base + 4 * kHeadWords;
  takeDefinitions(image, [&](int k) { return getBig(defs + 4 * k); });
  const unsigned char* tail = defs + 4 * static_cast<std::size_t>(count);
  takeTail(image, [&](int k) { return getBig(tail + 4 * k); });
  // This form stores the prompt words in every file, so the flag is set even when they are all
  // zero.
  image.promptFlag = 1;
  return yv::checkSymbolImage(image);
}

// One framed record at `at`: its data and the position after it. A record
// needs its two length words at least; the length is checked against what
// is left after them before anything of it is read.
bool framedRecord(std::span<const unsigned char> bytes, std::size_t& at,
                  std::span<const unsigned char>& data) {
  if (at > bytes.size()) return false;
  const std::size_t left = bytes.size() - at;
  if (left < 8) return false;
  const std::int32_t length = getLittle(bytes.data() + at);
  // left is at least 8 here, so the subtraction cannot wrap. A negative length is refused before
  // the cast would make it huge.
  if (length < 0 || static_cast<std::size_t>(length) > left - 8) return false;
  const std::size_t end = at + 4 + static_cast<std::size_t>(length);
  if (getLittle(bytes.data() + end) != length) return false;
  data = bytes.subspan(at + 4, static_cast<std::size_t>(length));
  // The position moves only on success. For an empty file's first record of 2324 bytes it goes
  // from 0 to 2332.
  at = end + 4;
  return true;
}

yv::SymbolFileFault readUnformatted(std::span<const unsigned char> bytes,
                                    Symbol_File_Image_Record& image) {
  std::size_t at = 0;
  std::span<const unsigned char> first;
  if (!framedRecord(bytes, at, first)) return yv::SymbolFileFault::BadFraming;
  if (first.size() < 16) return yv::SymbolFileFault::Truncated;
  const int count = getLittle(first.data() + 12);
  if (!countFits(count)) return yv::SymbolFileFault::BadCount;
  // The framed length must agree exactly with the count inside the record; this also guarantees
  // that the reads below stay within it.
  if (first.size() != 4 * static_cast<std::size_t>(kHeadWords + count))
    return yv::SymbolFileFault::BadFraming;
  takeHead(image, [&](int k) { return getLittle(first.data() + 4 * k); });
  const unsigned char* defs = first.data() + 4 * kHeadWords;
  takeDefinitions(image, [&](int k) { return getLittle(defs + 4 * k); });
  std::span<const unsigned char> second;
  // Bytes left after the first record must form a complete prompt record; an end right here means
  // a file without prompts.
  if (at < bytes.size()) {
    if (!framedRecord(bytes, at, second) || second.size() != 4 * kTailWords)
      return yv::SymbolFileFault::BadFraming;
    takeTail(image, [&](int k) { return getLittle(second.data() + 4 * k); });
    image.promptFlag = 1;
  } else {
    // Zeroes replace prompts that may be left in the caller's image.
    takeTail(image, [](int) { return 0; });
    image.promptFlag = 0;
  }
  return yv::checkSymbolImage(image);
}

}  // namespace

namespace yv {

// The low half is masked because a negative one would otherwise set all the high bits: halves -1
// and 2 give 0x0002FFFF.
int packHalves(int low, int high) {
  const auto u =
      (static_cast<std::uint32_t>(high) << 16) | (static_cast<std::uint32_t>(low) & 0xFFFFU);
  return static_cast<int>(u);
}
// The cast to 16 bits restores the sign, so a low half of 0xFFFF comes back as -1.
int lowHalf(int word) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) & 0xFFFFU);
}
int highHalf(int word) { return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) >> 16); }

std::vector<std::int32_t> symbolFileWords(const Symbol_File_Image_Record& image) {
  std::vector<std::int32_t> w;
  // A count out of bounds is written as 97, which keeps the copy of the definitions inside the
  // array.
  const int count = countFits(image.count) ? image.count : kEmptyCount;
  w.reserve(static_cast<std::size_t>(kHeadWords + count + kTailWords));
  w.insert(w.end(), {image.header1, image.header2, image.layout, count});
  w.insert(w.end(), std::begin(image.labels), std::end(image.labels));
  for (const float f : image.sizes) w.push_back(floatWord(f));
  w.insert(w.end(), std::begin(image.metrics), std::end(image.metrics));
  w.insert(w.end(), std::begin(image.offsets), std::end(image.offsets));
  w.insert(w.end(), image.definitions, image.definitions + count);
  w.insert(w.end(), std::begin(image.prompts), std::end(image.prompts));
  w.push_back(image.trailing);
  return w;
}

std::vector<unsigned char> wordRecordSymbolFile(const Symbol_File_Image_Record& image) {
  std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
  for (const std::int32_t word : symbolFileWords(image)) putBig(out, word);
  return out;
}

std::vector<unsigned char> unformattedSymbolFile(const Symbol_File_Image_Record& image) {
  const std::vector<std::int32_t> words = symbolFileWords(image);
  // The last 97 words, the prompts and the trailing word, form the second record. Without the
  // prompt flag they are not written at all.
  const std::size_t split = words.size() - kTailWords;
  std::vector<unsigned char> out;
  auto record = [&](std::size_t from, std::size_t to) {
    const auto bytes = static_cast<std::int32_t>(4 * (to - from));
    putLittle(out, bytes);
    for (std::size_t i = from; i < to; ++i) putLittle(out, words[i]);
    putLittle(out, bytes);
  };
  record(0, split);
  if (image.promptFlag != 0) record(split, words.size());
  return out;
}

bool isWordRecordSymbolFile(std::span<const unsigned char> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

SymbolFileFault readSymbolFile(std::span<const unsigned char> bytes,
                               Symbol_File_Image_Record& image) {
  // The two forms cannot be confused: read as a little-endian record length, these four bytes
  // exceed a billion, far above the 257936 bytes of the largest first record.
  if (isWordRecordSymbolFile(bytes)) return readWordRecord(bytes, image);
  return readUnformatted(bytes, image);
}

SymbolFileFault checkSymbolImage(const Symbol_File_Image_Record& image) {
  if (!countFits(image.count)) return SymbolFileFault::BadCount;
  // 96 characters and 41 rows give 24617, and 24617 / 256 is 96, which passes; 97 * 256 = 24832
  // does not.
  if (image.layout < 0 || image.layout / 256 > kSymbols) return SymbolFileFault::BadLayout;
  for (int i = 0; i < kSymbols; ++i) {
    const int word = image.definitions[i];
    // A directory word of 0 marks a symbol without a definition.
    if (word == 0) continue;
    // The halves are the first and last word numbers, both inclusive. The range is checked before
    // definitionEnds, which indexes the array with it.
    const int first = lowHalf(word), last = highHalf(word);
    if (first < 1 || last < first || last > image.count) return SymbolFileFault::BadDirectory;
    if (!definitionEnds(image, first, last)) return SymbolFileFault::BadDirectory;
  }
  for (const int prompt : image.prompts)
    if (prompt < 0 || prompt > image.count) return SymbolFileFault::BadPrompt;
  return SymbolFileFault::None;
}

// Character k (0-7) of a label lies in byte k mod 4 of label word
// (k / 4) * 96 + index, the first in the lowest byte.
std::string symbolLabel(const Symbol_File_Image_Record& image, int index) {
  if (index < 1 || index > kSymbols) return {};
  std::string label;
  for (int k = 0; k < 8; ++k) {
    // For symbol 2, character 5 lies in labels[97], byte 1: the second block of 96 words holds
    // characters 4 to 7.
    const auto word = static_cast<std::uint32_t>(image.labels[(k / 4) * kSymbols + index - 1]);
    label += static_cast<char>((word >> (8 * (k % 4))) & 0xFF);
  }
  while (!label.empty() && (label.back() == ' ' || label.back() == '\0')) label.pop_back();
  return label;
}

// Unused places are filled with NULs, which symbolLabel cuts off again, so a shorter label leaves
// nothing of a longer one behind.
void setSymbolLabel(Symbol_File_Image_Record& image, int index, std::string_view label) {
  if (index < 1 || index > kSymbols) return;
  for (int k = 0; k < 8; ++k) {
    auto& word = image.labels[(k / 4) * kSymbols + index - 1];
    const unsigned char c = k < static_cast<int>(label.size())
                                ? static_cast<unsigned char>(label[static_cast<std::size_t>(k)])
                                : 0;
    const int shift = 8 * (k % 4);
    // Only the one byte is replaced; the other three characters in the word stay.
    word = static_cast<std::int32_t>((static_cast<std::uint32_t>(word) & ~(0xFFu << shift)) |
                                     (static_cast<std::uint32_t>(c) << shift));
  }
}

int labelledSymbol(const Symbol_File_Image_Record& image, std::string_view label) {
  // An unlabelled symbol reads as an empty label, so without this test an empty search would match
  // the first of those.
  if (label.empty()) return 0;
  for (int index = 1; index <= kSymbols; ++index)
    if (symbolLabel(image, index) == label) return index;
  return 0;
}

}  // namespace yv
