// Compacting a symbol file: the target holds every symbol's words one after
// another from word 97 on, in the form the source was stored in; the dead
// words of deleted and redefined symbols are gone, each symbol keeps its
// words, and a source that cannot be read writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/store_maintenance.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_file_compaction.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/symbol_image_makers.h"
#include "symbols/tests/symbol_file_fixture.h"
#include "symbols/tests/work_folder.h"

using namespace yv;
using namespace yv::symfile;

namespace {

using yv::test::Bytes;
using yv::test::fileBytes;
using yv::test::writeBytes;

class SymbolFileCleaning : public yv::test::Symbol_File_Test {
 protected:
  SymbolFileCleaning() : Symbol_File_Test("yvsymclean") {}
  // Finds the text anywhere inside a line the text window still holds, so the rest of the message
  // does not matter.
  static bool said(const std::string& text) {
    for (const std::string& line : yv::textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

enum class Source { Gaps, Empty };
// One row of the table. The count expected of the target is the index one past its last used word,
// not a number of symbols, so an image without symbols has kEmptyCount.
struct CleanCase {
  const char* name;
  Source source;
  bool wordRecord;
  int count;  // of the target
};

class CleanedFile : public SymbolFileCleaning, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(CleanedFile, HoldsEverySymbolsWordsWithNoGapInTheSourcesForm) {
  const CleanCase& c = GetParam();
  auto source = std::make_unique<Symbol_File_Image_Record>();
  if (c.source == Source::Gaps) yv::test::fillImageWithGaps(*source);
  source->promptFlag = 1;
  writeBytes(work("FONT.SYM"),
             c.wordRecord ? wordRecordSymbolFile(*source) : unformattedSymbolFile(*source));
  // Kept before the call, so that any write to the source shows up, even one that leaves it
  // readable.
  const Bytes before = fileBytes(work("FONT.SYM"));

  Clean_Symbol_File(work("FONT.SYM"), work("PACKED.SYM"));

  const Bytes written = fileBytes(work("PACKED.SYM"));
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(isWordRecordSymbolFile(written), c.wordRecord);
  auto back = std::make_unique<Symbol_File_Image_Record>();
  ASSERT_EQ(readSymbolFile(written, *back), SymbolFileFault::None);
  EXPECT_EQ(back->count, c.count);
  // A definition holds the first word of its run in the low half and the last one in the high
  // half. next is where the coming run must start: three words from kEmptyCount end at kEmptyCount
  // + 2, so the run after them starts at kEmptyCount + 3. This works only while no two symbols
  // share a run.
  int next = kEmptyCount;
  for (int s = 1; s <= kSymbols; ++s) {
    EXPECT_EQ(symbolDefinitionWords(*back, s), symbolDefinitionWords(*source, s)) << s;
    // Zero means the symbol has no run and takes no words. Its words are compared before this
    // skip, so a symbol lost from the target still fails.
    if (back->definitions[s - 1] == 0) continue;
    EXPECT_EQ(lowHalf(back->definitions[s - 1]), next) << "symbol " << s << " follows on";
    next = highHalf(back->definitions[s - 1]) + 1;
  }
  // Catches dead words left behind the last run, which the loop cannot see.
  EXPECT_EQ(next, back->count);
  EXPECT_EQ(symbolLabel(*back, 1), symbolLabel(*source, 1));
  EXPECT_EQ(back->sizes[1], source->sizes[1]);
  EXPECT_EQ(fileBytes(work("FONT.SYM")), before) << "the source is never changed";
  EXPECT_TRUE(said("Symbol file copied"));
  EXPECT_TRUE(said("Words copied:"));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanedFile,
    ::testing::Values(CleanCase{"GapsWordRecord", Source::Gaps, true, kEmptyCount + 3 + 4},
                      CleanCase{"GapsUnformatted", Source::Gaps, false, kEmptyCount + 3 + 4},
                      CleanCase{"EmptyWordRecord", Source::Empty, true, kEmptyCount},
                      CleanCase{"EmptyUnformatted", Source::Empty, false, kEmptyCount}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolFileCleaning, AnUnreadableSourceWritesNothingAndKeepsAnOlderTarget) {
  writeBytes(work("FONT.SYM"), Bytes{'Y', 'V', 'S', 'Q', 0, 0, 0});
  const Bytes older{'o', 'l', 'd'};
  // The target exists beforehand, so a copy that emptied it before reading the source would be
  // noticed.
  writeBytes(work("PACKED.SYM"), older);

  Clean_Symbol_File(work("FONT.SYM"), work("PACKED.SYM"));

  EXPECT_EQ(fileBytes(work("PACKED.SYM")), older);
  EXPECT_FALSE(said("Symbol file copied"));
}

TEST_F(SymbolFileCleaning, AMissingSourceIsNotReplacedByTheDefaultFont) {
  // No target is made here: its mere existence afterwards would show that some other font had been
  // copied.
  Clean_Symbol_File(work("NONE.SYM"), work("PACKED.SYM"));

  EXPECT_FALSE(std::filesystem::exists(work("PACKED.SYM")));
  EXPECT_FALSE(said("Symbol file copied"));
}

TEST(SymbolImageCompaction, ARunSharedByTwoSymbolsStaysShared) {
  auto im = std::make_unique<Symbol_File_Image_Record>();
  yv::test::fillImageWithGaps(*im);
  im->definitions[4] = im->definitions[0];  // symbol 5 draws as symbol 1
  auto packed = std::make_unique<Symbol_File_Image_Record>();
  compactSymbolImage(*im, *packed);
  EXPECT_EQ(packed->definitions[4], packed->definitions[0]);
  // Copying the shared run once for each symbol would raise the count by that run's length.
  EXPECT_EQ(packed->count, kEmptyCount + 3 + 4);
}

}  // namespace
