// The imported texts against ezdxf's own reading: every model-space TEXT
// and MTEXT of the text fixtures and of the drawings of Debian's
// librecad-data (read where the package puts them) is listed by
// tests/data/list_texts.py with its plain_text(); each drawing is imported
// as a caller that names the file and skips the options dialog imports it,
// and the symbol records it made, in the order it made them, are read
// back as a reader sees them (tests/text_listing.h: the program's own
// codes as the characters they draw). The pieces of a text that share a
// base line are one line; its lines joined by blanks equal the entity's
// plain text, with runs of blanks and line ends folded to one blank
// (ezdxf's paragraphs are the file's; the import breaks them into lines
// of its box as well). Model space alone: the import keeps no block's
// entities until block references are translated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/text_listing.h"
#include "shell/text_slots.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"

namespace {

using yv::test::Listed_Text;
using yv::test::Listed_Texts;

constexpr const char* kLibreCadLibrary = "/usr/share/librecad/library";
// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
constexpr int kShownFaults = 40;
// Records a text's pieces may be looked for beyond the one in hand, when
// an earlier text left records of its own that matched none.
constexpr int kSearchAhead = 64;
// Pieces whose base lines lie closer than this share of their height are
// on one line.
constexpr double kSameLine = 0.05;
// The shipped symbol file of Greek letters.
constexpr const char* kGreekFile = "GREEK";

// One symbol record.
struct Record_Piece {
  std::string symbol;  // the symbol string
  bool greek = false;  // in the Greek symbol file
  double across = 0;   // the base line's distance from the origin
  int direction = 0;   // the packed rotation word
  double height = 0;
};

std::vector<Record_Piece> recordPieces() {
  std::vector<Record_Piece> pieces;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    // An insert's reference symbol names its part file: no text of the file.
    if (r.w[yv::symbol::kCode] == 0 || Is_Refsym_Code(r.w[yv::symbol::kCode])) continue;
    Record_Piece p;
    p.symbol = yv::symbolText(n);
    if (yv::test::blanksFolded(p.symbol).empty()) continue;
    std::string font;
    Symbol_File_Name(r.w[yv::symbol::kCode] >> 16, font);
    p.greek = font.rfind(kGreekFile, 0) == 0;
    p.direction = r.w[yv::symbol::kDirection];
    double c = 1, s = 0;
    if (p.direction != 0) Unpack_Scale_Pair(p.direction, c, s);
    p.across = -r.dbl(yv::symbol::kPosition) * s + r.dbl(yv::symbol::kPosition + 2) * c;
    p.height = std::fabs(r.dbl(yv::symbol::kHeight));
    pieces.push_back(p);
  }
  return pieces;
}

bool sameLine(const Record_Piece& a, const Record_Piece& b) {
  return a.direction == b.direction &&
         std::fabs(a.across - b.across) <= kSameLine * std::max(a.height, b.height);
}

// A piece as a reader sees it. Cyrillic letters have no symbol file of
// their own: a text that holds them (the Unicode escapes "\U+04xx") keeps
// them at their places 160..255 of the Cyrillic symbol file's layout,
// whatever file its style maps to.
std::string pieceText(const Record_Piece& p, bool cyrillic) {
  using yv::test::Symbol_Letters;
  return yv::test::readerText(p.symbol, p.greek    ? Symbol_Letters::Greek
                                        : cyrillic ? Symbol_Letters::Cyrillic
                                                   : Symbol_Letters::Latin);
}

bool holdsCyrillic(const Listed_Text& t) {
  return t.raw.find("\\U+04") != std::string::npos || t.raw.find("\\u+04") != std::string::npos;
}

// The index after the last piece of the text that starts at `start`, or
// -1 when the pieces from there do not make the text.
int matchFrom(const std::vector<Record_Piece>& pieces, std::size_t start, const Listed_Text& t,
              const std::string& expected) {
  const bool cyrillic = holdsCyrillic(t);
  std::string made;
  for (std::size_t j = start; j < pieces.size(); ++j) {
    if (j > start && !sameLine(pieces[j - 1], pieces[j])) made += ' ';
    made += pieceText(pieces[j], cyrillic);
    const std::string folded = yv::test::blanksFolded(made);
    if (folded == expected) return static_cast<int>(j + 1);
    if (expected.compare(0, folded.size(), folded) != 0) return -1;
  }
  return -1;
}

// Texts whose pieces differ from ezdxf's reading by the import's intent:
// what the import makes of the plain text instead.
using Intended_Text = std::string (*)(const std::string& plain);
struct Expected_Difference {
  const char* rawHolds;  // a part of the entity's text in the file
  Intended_Text intended;
  const char* reason;
};
const Expected_Difference kExpectedDifferences[] = {
    // The Greek map gives omega as W, the letter's place in the Greek
    // symbol file, but the text stays in its style's symbol file.
    {"\\U+03A9", yv::test::greekAtLatinPlaces,
     "omega is the Greek symbol file's W, drawn in the style's own file"},
    {"\u03a9", yv::test::greekAtLatinPlaces,
     "omega is the Greek symbol file's W, drawn in the style's own file"},
};

const Expected_Difference* expectedDifference(const Listed_Text& t) {
  for (const Expected_Difference& e : kExpectedDifferences)
    if (t.raw.find(e.rawHolds) != std::string::npos) return &e;
  return nullptr;
}

struct Comparison {
  std::map<char, int> matched, differing, excepted, blank;
  int leftOver = 0;  // records no text took
  std::vector<std::string> faults;
};

Comparison compareTexts(const Listed_Texts& d) {
  Comparison out;
  const std::vector<Record_Piece> pieces = recordPieces();
  std::size_t cursor = 0;
  for (const Listed_Text& t : d.texts) {
    const Expected_Difference* difference = expectedDifference(t);
    const std::string expected =
        yv::test::blanksFolded(difference != nullptr ? difference->intended(t.plain) : t.plain);
    if (expected.empty()) {
      ++out.blank[t.kind];
      continue;
    }
    int end = -1;
    std::size_t start = cursor;
    for (; start < pieces.size() && start <= cursor + kSearchAhead && end < 0; ++start)
      end = matchFrom(pieces, start, t, expected);
    if (end >= 0) {
      out.leftOver += static_cast<int>(start - 1 - cursor);
      cursor = static_cast<std::size_t>(end);
      ++(difference != nullptr ? out.excepted : out.matched)[t.kind];
      continue;
    }
    ++out.differing[t.kind];
    const std::string seen =
        cursor < pieces.size() ? pieceText(pieces[cursor], holdsCyrillic(t)) : "no record";
    out.faults.push_back(std::string(1, t.kind) + " on " + t.layer + " \"" + t.raw +
                         "\": expected \"" + expected + "\", the next record holds \"" + seen +
                         "\"");
  }
  out.leftOver += static_cast<int>(pieces.size() - std::min(cursor, pieces.size()));
  return out;
}

class TextReference : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
  }

  Comparison importAndCompare(const Listed_Texts& d) {
    Clear_Drawing(yv::clear::kFull);
    clearImportFolders();
    yv::clearTextWindowLines();
    boxes().clear();
    Dxf_Import_Names.dxfName = d.path;
    int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
    YVRDXF(format, picker, options, status);
    Comparison c = compareTexts(d);
    if (status != 0) c.faults.push_back("the import ended with status " + std::to_string(status));
    for (const auto& box : boxes()) c.faults.push_back("a message box came up: " + box.text);
    return c;
  }

  // Imports each drawing; one failure names the faults, up to a limit.
  // The totals by kind: matched, excepted, differing, blank.
  Comparison importAll(const std::vector<Listed_Texts>& drawings) {
    Comparison all;
    std::string shown;
    int faults = 0, drawingsWithTexts = 0;
    for (const Listed_Texts& d : drawings) {
      EXPECT_EQ(d.refusal, "") << d.path;
      if (d.texts.empty()) continue;
      ++drawingsWithTexts;
      const Comparison c = importAndCompare(d);
      for (const auto& [kind, n] : c.matched) all.matched[kind] += n;
      for (const auto& [kind, n] : c.differing) all.differing[kind] += n;
      for (const auto& [kind, n] : c.excepted) all.excepted[kind] += n;
      for (const auto& [kind, n] : c.blank) all.blank[kind] += n;
      all.leftOver += c.leftOver;
      for (const std::string& f : c.faults)
        if (++faults <= kShownFaults) shown += "\n  " + d.path + ": " + f;
    }
    for (const char kind : {'M', 'T'})
      std::printf(
          "[ compared ] %d drawings with texts: %s %d matched, %d expected differences, "
          "%d differing, %d blank\n",
          drawingsWithTexts, kind == 'M' ? "MTEXT" : "TEXT", all.matched[kind], all.excepted[kind],
          all.differing[kind], all.blank[kind]);
    std::printf("[ compared ] %d records no text took\n", all.leftOver);
    if (faults > 0) ADD_FAILURE() << faults << " texts without their records:" << shown;
    return all;
  }
};

TEST_F(TextReference, EveryTextOfTheFixturesHasItsRecords) {
  std::vector<std::string> paths;
  for (const char* f : {"texts_ac1009.dxf", "texts_ac1015.dxf", "texts_ac1032.dxf"})
    paths.push_back(std::string(YV_TEST_DATA) + "/" + f);
  const std::vector<Listed_Texts> drawings = yv::test::textListing(paths);
  ASSERT_EQ(drawings.size(), 3u);
  Comparison c = importAll(drawings);
  // 8 TEXTs of R12, 9 of R2000 and of R2018; 3 MTEXTs of R2000, 4 of
  // R2018; the texts with omega (a TEXT of R2000 and of R2018, the MTEXT of
  // R2018) are expected differences, each with the omega as W.
  EXPECT_EQ(c.matched['T'], 24);
  EXPECT_EQ(c.excepted['T'], 2);
  EXPECT_EQ(c.matched['M'], 6);
  EXPECT_EQ(c.excepted['M'], 1);
  // The ARCALIGNEDTEXT of R2000 and of R2018, which ezdxf does not read.
  EXPECT_EQ(c.leftOver, 2);
}

class LibreCadTextReference : public TextReference {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kLibreCadLibrary))
      GTEST_SKIP() << "librecad-data is not installed (scripts/deps installs it): "
                   << kLibreCadLibrary << " is missing";
    TextReference::SetUp();
  }
};

TEST_F(LibreCadTextReference, EveryTextOfThePartLibraryHasItsRecords) {
  const std::vector<Listed_Texts> drawings = yv::test::textListing({kLibreCadLibrary});
  ASSERT_EQ(drawings.size(), 1272u);
  Comparison c = importAll(drawings);
  // The model spaces of librecad-data 2.2 as ezdxf reads them (the 30
  // MTEXTs of the block "a3" of one template are not model space); their
  // Cyrillic letters (1748 Unicode escapes) are read back from the places
  // the Cyrillic map gives them.
  EXPECT_EQ(c.matched['M'], 575);
  EXPECT_EQ(c.matched['T'], 26);
  EXPECT_EQ(c.leftOver, 0);
}

}  // namespace
