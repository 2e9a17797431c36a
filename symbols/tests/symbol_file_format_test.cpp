// The two stored forms of a symbol file, word for word, and the reader's
// refusal of files whose counts do not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "symbols/symbol_file_format.h"

using namespace yv;
using namespace yv::symfile;

namespace {

using Bytes = std::vector<unsigned char>;
using Image = Symbol_File_Image_Record;

// A small font: two defined symbols in both metrics forms, a label, sizes,
// an attribute prompt and a trailing word.
std::unique_ptr<Image> sampleImage(int promptFlag) {
  auto im = std::make_unique<Image>();
  im->header1 = 0x44434241;  // "ABCD"
  im->header2 = 0x20202020;
  // The layout is the number of characters times 256 plus a second value: 32 * 256 + 21 = 8213.
  im->layout = 32 * 256 + 21;
  // Packed text has its first character in the lowest byte. Characters 1-4 of all labels come
  // first and characters 5-8 follow in a second block, so symbol 1 continues at index kSymbols.
  im->labels[0] = 0x57524F4E;   // "NORW", characters 1-4 of symbol 1
  im->labels[kSymbols] = 0x21;  // "!", character 5
  im->sizes[0] = 2.5F;
  im->sizes[1] = -1.75F;
  // The two metrics forms differ in sign: the compact one is positive, the fine one is stored
  // negated.
  im->metrics[0] = packHalves(128 + 1, 12);  // compact form
  im->metrics[1] = -packHalves(0, 1300);     // fine form
  im->offsets[1] = packHalves(50, -20);
  // k is the number of words used so far, so it serves both as the index of the next free word
  // and, after a store, as the number of the last one counted from 1.
  int k = kSymbols;  // definitions start at word 97
  const int first = k + 1;
  for (const int w : {packHalves(6500, 100), packHalves(900, 1500), packHalves(-300, 300),
                      packHalves(400, 300), packHalves(400, 300), 0})
    im->definitions[k++] = w;
  // Directory words hold the first and last word of a symbol, counted from 1. Six words were
  // stored from 97 on, so this is (97, 102), with the closing 0 included.
  im->definitions[0] = packHalves(first, k);
  const int prompt = k + 1;
  im->definitions[k++] = packHalves(kPromptMarker, 7 * 256 + 5);
  im->definitions[k++] = 0x4C4C4548;  // "HELL"
  im->definitions[k++] = 0x4F;        // "O"
  // The prompt takes words 103 to 105, which gives the second symbol the entry (103, 105).
  im->definitions[1] = packHalves(prompt, k);
  // The count is 106, one word beyond the prompt. The hostile files below build on these numbers.
  im->count = k + 1;
  // With the flag set this is 103, the number of the word that holds the prompt marker.
  im->prompts[1] = promptFlag != 0 ? prompt : 0;  // an unformatted file may go without
  im->promptFlag = promptFlag;
  im->trailing = 0;
  return im;
}

// The bytes are joined as unsigned values, so a top byte of 0x80 or more is not shifted into a
// sign bit. The caller sees to it that four bytes follow the position.
std::int32_t bigAt(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>((std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
                                   (std::uint32_t{b[at + 2]} << 8) | b[at + 3]);
}
std::int32_t littleAt(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>((std::uint32_t{b[at + 3]} << 24) |
                                   (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 1]} << 8) | b[at]);
}
void putBigAt(Bytes& b, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(u >> (24 - 8 * i));
}

// After the four magic characters come the header words, the definitions up to the count, then the
// prompts and the trailing word. Positions are added up from the item sizes, so an item moved or
// resized in the writer shows up here.
TEST(SymbolFileForm, WordRecordFileHasTheMagicAndBigEndianWordsInItemOrder) {
  const auto im = sampleImage(1);
  const Bytes b = wordRecordSymbolFile(*im);
  ASSERT_EQ(b.size(), 4U + 4U * static_cast<std::size_t>(kHeadWords + im->count + kTailWords));
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "YVSQ");
  EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 8), "DCBA");  // packed characters reversed
  EXPECT_EQ(bigAt(b, 12), im->layout);
  EXPECT_EQ(bigAt(b, 16), im->count);
  EXPECT_EQ(bigAt(b, 20), im->labels[0]);
  const std::size_t sizes = 20 + 4 * kLabelWords;
  float size = 0.0F;
  // A size is stored as the bits of its float; copying the bytes of the word turns it back without
  // converting its value.
  const std::int32_t sizeWord = bigAt(b, sizes + 4);
  std::memcpy(&size, &sizeWord, 4);
  EXPECT_EQ(size, -1.75F);
  // All sizes are skipped to reach the metrics, and four bytes more lead to those of the second
  // symbol.
  EXPECT_EQ(bigAt(b, sizes + 4 * kSymbols + 4), im->metrics[1]);
  const std::size_t definitions = 4 + 4 * kHeadWords;
  EXPECT_EQ(bigAt(b, definitions), im->definitions[0]);
  const std::size_t prompts = definitions + 4 * static_cast<std::size_t>(im->count);
  EXPECT_EQ(bigAt(b, prompts + 4), im->prompts[1]);
  EXPECT_EQ(bigAt(b, b.size() - 4), 0);
}

// Each record has its length in bytes before and after it, which adds eight bytes per record.
// Lengths and words are little-endian here, unlike in the word-record form.
TEST(SymbolFileForm, UnformattedFileFramesEachRecordByItsLength) {
  const auto with = sampleImage(1);
  const Bytes b = unformattedSymbolFile(*with);
  const auto first = static_cast<std::size_t>(4 * (kHeadWords + with->count));
  ASSERT_EQ(b.size(), first + 8 + 4 * kTailWords + 8);
  EXPECT_EQ(littleAt(b, 0), static_cast<std::int32_t>(first));
  EXPECT_EQ(littleAt(b, 4 + first), static_cast<std::int32_t>(first));
  EXPECT_EQ(littleAt(b, 8 + first), 4 * kTailWords);
  // The count is the fourth word of the record. Behind the opening length that is byte 16, the
  // same place as in the other form, where the magic takes those four bytes.
  EXPECT_EQ(littleAt(b, 4 + 12), with->count);
  const auto without = sampleImage(0);
  EXPECT_EQ(unformattedSymbolFile(*without).size(), first + 8);  // no prompt record
}

struct RoundTrip {
  const char* name;
  int promptFlag;
  bool wordRecord;
};

class SymbolFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SymbolFileRoundTrip, ReadBackGivesEveryWordAndTheSameBytes) {
  const RoundTrip& c = GetParam();
  const auto im = sampleImage(c.promptFlag);
  const Bytes b = c.wordRecord ? wordRecordSymbolFile(*im) : unformattedSymbolFile(*im);
  auto back = std::make_unique<Image>();
  ASSERT_EQ(readSymbolFile(b, *back), SymbolFileFault::None);
  EXPECT_EQ(symbolFileWords(*back), symbolFileWords(*im));
  // The word-record form has its prompts in every file, so reading one sets the flag; the
  // unformatted form shows it by having a second record or not.
  EXPECT_EQ(back->promptFlag, c.wordRecord ? 1 : c.promptFlag);
  // Writing the image read must give the same bytes again, which also covers what the word
  // comparison might leave out.
  EXPECT_EQ(c.wordRecord ? wordRecordSymbolFile(*back) : unformattedSymbolFile(*back), b);
  EXPECT_EQ(back->sizes[1], -1.75F);
  // With a count of 106, index 104 is the last word of the prompt text, so the definitions were
  // read up to their end.
  EXPECT_EQ(lowHalf(back->definitions[im->count - 2]), 0x4F);
}

INSTANTIATE_TEST_SUITE_P(Forms, SymbolFileRoundTrip,
                         ::testing::Values(RoundTrip{"WordRecord", 1, true},
                                           RoundTrip{"UnformattedWithPrompts", 1, false},
                                           RoundTrip{"UnformattedWithoutPrompts", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative low half must not borrow from the high one: packHalves(-1, 1) is 0x0001FFFF, while
// plain addition of -1 to 65536 would give a high half of 0. Values beyond 16 bits lose their
// upper part, so 70000 reads back as 4464.
TEST(SymbolFileForm, HalvesAreSignedSixteenBitValues) {
  struct Case {
    int low, high;
  };
  for (const Case c :
       {Case{0, 0}, Case{-1, 1}, Case{32767, -32768}, Case{6401, -3000}, Case{-5, -6}}) {
    const int w = packHalves(c.low, c.high);
    EXPECT_EQ(lowHalf(w), c.low);
    EXPECT_EQ(highHalf(w), c.high);
  }
  EXPECT_EQ(lowHalf(packHalves(70000, 0)), 70000 - 65536);  // low 16 bits kept
}

// Labels keep eight characters, four in each of their two words, and are
// found by their text; relabelling a symbol leaves no characters of the old
// label behind.
TEST(SymbolFileForm, SymbolsAreFoundByTheirLabels) {
  auto im = std::make_unique<Image>();
  setSymbolLabel(*im, 1, "FIRST");
  setSymbolLabel(*im, 34, "BG_150");
  setSymbolLabel(*im, 96, "LONGER_THAN_EIGHT");
  setSymbolLabel(*im, 40, "BG_150");
  // Symbols run from 1 to 96. Labels for 0 and 97 are ignored, and the search for "NONE" below
  // finds nothing.
  setSymbolLabel(*im, 0, "NONE");
  setSymbolLabel(*im, 97, "NONE");
  EXPECT_EQ(symbolLabel(*im, 1), "FIRST");
  EXPECT_EQ(symbolLabel(*im, 96), "LONGER_T");
  EXPECT_EQ(symbolLabel(*im, 2), "");
  EXPECT_EQ(symbolLabel(*im, 0), "");
  EXPECT_EQ(labelledSymbol(*im, "BG_150"), 34);  // the first of two
  EXPECT_EQ(labelledSymbol(*im, "LONGER_T"), 96);
  // The whole label has to match; the beginning of one is not enough.
  EXPECT_EQ(labelledSymbol(*im, "BG_15"), 0);
  EXPECT_EQ(labelledSymbol(*im, "NONE"), 0);
  // Most symbols here have an empty label, yet an empty text finds none of them.
  EXPECT_EQ(labelledSymbol(*im, ""), 0);
  // The new label is shorter than the eight characters before it, so a partial overwrite would
  // read "BG_30R_T".
  setSymbolLabel(*im, 96, "BG_30");
  EXPECT_EQ(symbolLabel(*im, 96), "BG_30");
}

// A hostile file: how it is made from a good word-record file and the fault
// the reader gives.
struct Hostile {
  // The name becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Changes the bytes in place. The image they were made from comes along so that positions can be
  // worked out from its count.
  std::function<void(Bytes&, const Image&)> spoil;
  SymbolFileFault fault;
};

// The count follows the magic and three header words, 4 + 3 * 4 = 16.
const std::size_t kCountAt = 16;
const std::size_t kDefinitionsAt = 4 + 4 * kHeadWords;

class HostileSymbolFile : public ::testing::TestWithParam<Hostile> {};

// Each case starts from a good word-record file; those on the unformatted form replace the bytes
// with a file of their own first.
TEST_P(HostileSymbolFile, IsRefusedWithItsFault) {
  const auto im = sampleImage(1);
  Bytes b = wordRecordSymbolFile(*im);
  GetParam().spoil(b, *im);
  auto into = std::make_unique<Image>();
  EXPECT_EQ(readSymbolFile(b, *into), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSymbolFile,
    ::testing::Values(
        Hostile{"Empty", [](Bytes& b, const Image&) { b.clear(); }, SymbolFileFault::BadFraming},
        Hostile{"MagicOnly", [](Bytes& b, const Image&) { b.resize(4); },
                SymbolFileFault::Truncated},
        Hostile{"EndsBeforeTheTrailingWord", [](Bytes& b, const Image&) { b.pop_back(); },
                SymbolFileFault::Truncated},
        Hostile{"EndsInTheDefinitions",
                [](Bytes& b, const Image&) { b.resize(kDefinitionsAt + 40); },
                SymbolFileFault::Truncated},
        Hostile{"CountBeyondTheDefinitionArea",
                [](Bytes& b, const Image&) { putBigAt(b, kCountAt, kDefinitionWords + 1); },
                SymbolFileFault::BadCount},
        Hostile{"HugeCount", [](Bytes& b, const Image&) { putBigAt(b, kCountAt, 0x7FFFFFFF); },
                SymbolFileFault::BadCount},
        Hostile{"NegativeCount", [](Bytes& b, const Image&) { putBigAt(b, kCountAt, -97); },
                SymbolFileFault::BadCount},
        Hostile{"CountShortOfTheDirectory",
                [](Bytes& b, const Image&) { putBigAt(b, kCountAt, 95); },
                SymbolFileFault::BadCount},
        Hostile{"MoreThan96Characters",
                [](Bytes& b, const Image&) { putBigAt(b, 12, 97 * 256 + 41); },
                SymbolFileFault::BadLayout},
        Hostile{"DirectoryEndBeyondTheWordsRead",
                [](Bytes& b, const Image& im) {
                  // The last word would be 107 in a file of 106, one past the end.
                  putBigAt(b, kDefinitionsAt, packHalves(97, im.count + 1));
                },
                SymbolFileFault::BadDirectory},
        Hostile{"DirectoryRunningBackwards",
                [](Bytes& b, const Image&) { putBigAt(b, kDefinitionsAt, packHalves(100, 98)); },
                SymbolFileFault::BadDirectory},
        Hostile{"DirectoryStartingAtZeroWithAnEnd",
                [](Bytes& b, const Image&) { putBigAt(b, kDefinitionsAt, packHalves(0, 100)); },
                SymbolFileFault::BadDirectory},
        Hostile{"DefinitionWithoutEndWord",
                [](Bytes& b, const Image&) {
                  // Symbol 3 points at the first stroke words only, which
                  // never reach an end word: a walk would run on.
                  putBigAt(b, kDefinitionsAt + 8, packHalves(97, 99));
                },
                SymbolFileFault::BadDirectory},
        Hostile{"DirectoryPointingAtItself",
                [](Bytes& b, const Image&) { putBigAt(b, kDefinitionsAt + 8, packHalves(3, 3)); },
                SymbolFileFault::BadDirectory},
        Hostile{"PromptIndexBeyondTheWordsRead",
                [](Bytes& b, const Image& im) {
                  // The prompts start right after the counted definitions, so this is the prompt
                  // of symbol 1, pointing at word 111 of 106.
                  putBigAt(b, kDefinitionsAt + 4 * static_cast<std::size_t>(im.count),
                           im.count + 5);
                },
                SymbolFileFault::BadPrompt},
        Hostile{"NegativePromptIndex",
                [](Bytes& b, const Image& im) {
                  putBigAt(b, kDefinitionsAt + 4 * static_cast<std::size_t>(im.count), -1);
                },
                SymbolFileFault::BadPrompt},
        Hostile{"UnformattedLengthsDisagree",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // Counted from the end: the closing length of record 2, its kTailWords words,
                  // its opening length and then this one, together 4 * kTailWords + 12 bytes.
                  b[b.size() - 4 * kTailWords - 12] ^= 1;  // the closing length of record 1
                },
                SymbolFileFault::BadFraming},
        Hostile{"UnformattedHugeLength",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // Byte 3 is the highest of the little-endian opening length, which now claims
                  // about two thousand million bytes.
                  b[3] = 0x7F;
                },
                SymbolFileFault::BadFraming},
        Hostile{"UnformattedRecordNotOfItsCount",
                [](Bytes& b, const Image& im) {
                  // The lengths of the record stay as they were and still agree with each other;
                  // only the count, 107 instead of 106, no longer fits them.
                  Bytes u = unformattedSymbolFile(im);
                  // Record 1 claims one definition word more than it holds.
                  u[16] = static_cast<unsigned char>(u[16] + 1);
                  b = u;
                },
                SymbolFileFault::BadFraming},
        Hostile{"UnformattedSecondRecordCut",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // The closing length and the last word of record 2 are gone, so its opening
                  // length asks for more than is left.
                  b.resize(b.size() - 8);
                },
                SymbolFileFault::BadFraming},
        // Files too short for the two length words of a record, or cut
        // inside a record's frame: every length is weighed against what is
        // left before any of it is read.
        Hostile{"FourZeroBytes", [](Bytes& b, const Image&) { b.assign(4, 0); },
                SymbolFileFault::BadFraming},
        Hostile{"FourBytesOfAHugeLength",
                [](Bytes& b, const Image&) { b = {0x00, 0xFF, 0xFF, 0x7F}; },
                SymbolFileFault::BadFraming},
        Hostile{"LengthWordAlone", [](Bytes& b, const Image&) { b = {8, 0, 0, 0}; },
                SymbolFileFault::BadFraming},
        Hostile{"SevenBytes", [](Bytes& b, const Image&) { b.assign(7, 0); },
                SymbolFileFault::BadFraming},
        Hostile{"EmptyRecord", [](Bytes& b, const Image&) { b.assign(8, 0); },
                SymbolFileFault::Truncated},
        Hostile{"UnformattedClosingLengthMissing",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // The file stops right after the contents of record 1, before its closing
                  // length.
                  b.resize(b.size() - 4 * kTailWords - 12);
                },
                SymbolFileFault::BadFraming},
        Hostile{"UnformattedLengthWordAfterTheFirstRecord",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // What remains after record 1 is the opening length of record 2 and nothing
                  // else.
                  b.resize(b.size() - 4 * kTailWords - 4);
                },
                SymbolFileFault::BadFraming},
        Hostile{"UnformattedStrayBytesAfterTheFirstRecord",
                [](Bytes& b, const Image& im) {
                  b = unformattedSymbolFile(im);
                  // Seven bytes remain after record 1: a length word and three more, too few for
                  // any record.
                  b.resize(b.size() - 4 * kTailWords - 1);
                },
                SymbolFileFault::BadFraming},
        Hostile{"TextFile",
                [](Bytes& b, const Image&) {
                  // The text does not begin with the magic, so its first four letters are taken as
                  // a record length, far more than the file holds.
                  const std::string t = "These are not the strokes of a font.\n";
                  b.assign(t.begin(), t.end());
                },
                SymbolFileFault::BadFraming}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolFileForm, RandomBytesNeverCrashTheReader) {
  // A fixed seed gives the same 300 files in every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245U + 12345U; };
  const Bytes good = wordRecordSymbolFile(*sampleImage(1));
  auto into = std::make_unique<Image>();
  for (int round = 0; round < 300; ++round) {
    Bytes b = good;
    // Every third file is also cut to a random length between 0 and the full size, hence the + 1.
    // An empty one must skip the byte changes below, since its size is their divisor.
    if (round % 3 == 0) b.resize(next() % (good.size() + 1));
    if (!b.empty())
      for (int k = 0; k < 6; ++k) b[next() % b.size()] = static_cast<unsigned char>(next() >> 24);
    const SymbolFileFault f = readSymbolFile(b, *into);
    // Any fault is a fair answer to a spoilt file. If the reader accepts one, though, the image it
    // filled has to pass the image check as well.
    if (f == SymbolFileFault::None) { EXPECT_EQ(checkSymbolImage(*into), SymbolFileFault::None); }
  }
}

}  // namespace
