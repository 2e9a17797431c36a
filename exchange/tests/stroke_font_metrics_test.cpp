// The glyph metrics of the built-in stroke fonts: the fonts by name, the
// widths SIMPLEX is known by, and the advances of the shipped symbol files
// each font is drawn in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "exchange/stroke_font_metrics.h"
#include "symbols/symbol_file_format.h"

namespace {

namespace sm = yv::stroke_metrics;

TEST(StrokeFontMetrics, BuiltinFontsByName) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"SIMPLEX", 0},  {"txt.shx", 1},        {"Scripts", 2},    {"scriptc", 3},
               {"romans", 4},   {"ROMANT", 5},         {"romanc", 6},     {"monotxt", 7},
               {"italict", 8},  {"italic", 9},         {"isocp", 10},     {"complex", 11},
               {"GDT.SHX", 12}, {"/fonts/as_sym", 13}, {"arial.ttf", -1}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(rdwg_builtin_font(c.name), c.index) << c.name;
}

TEST(StrokeFontMetrics, SimplexHasTheWidthsAndAdvancesOfTheDrawingPrograms) {
  const struct {
    char code;
    double width, advance;
  } cases[] = {{' ', 0.9048, 0.9048}, {'A', 0.7619, 1.0476}, {'i', 0.0952, 0.381}};
  for (const auto& c : cases) {
    sm::Glyph_Metrics m;
    ASSERT_TRUE(sm::glyphMetrics(0, c.code, m)) << c.code;
    EXPECT_NEAR(m.width, c.width, 1e-4) << c.code;
    EXPECT_NEAR(m.advance, c.advance, 1e-4) << c.code;
  }
}

TEST(StrokeFontMetrics, NoMetricsBelowTheBlankOrOutsideTheBuiltinFonts) {
  sm::Glyph_Metrics m;
  EXPECT_FALSE(sm::glyphMetrics(0, 31, m));
  EXPECT_FALSE(sm::glyphMetrics(-1, 'A', m));
  EXPECT_FALSE(sm::glyphMetrics(14, 'A', m));
  EXPECT_FALSE(sm::glyphMetrics(0, 32 + 227, m));
  // A code the symbol files have no glyph for takes a blank's room.
  sm::Glyph_Metrics blank;
  ASSERT_TRUE(sm::glyphMetrics(1, ' ', blank));
  ASSERT_TRUE(sm::glyphMetrics(1, 200, m));
  EXPECT_EQ(m.advance, blank.advance);
}

// The advances are those of the symbol files each font is drawn in: the
// file's advance word holds the advance plus 200 units of a 4000-unit
// text height.
TEST(StrokeFontMetrics, AdvancesAreThoseOfTheShippedSymbolFiles) {
  const struct {
    const char* file;
    int font;
  } cases[] = {{"ASCIISYM.SYM", 1}, {"VELMOFNT.SYM", 2}, {"HOLOFSYM.SYM", 3}, {"CENTURYS.SYM", 5},
               {"MONOTXT.SYM", 7},  {"ISOCT.SYM", 10},   {"EUROSYM.SYM", 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ifstream in(std::filesystem::path(YV_INSTALL_DIR) / c.file, std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    Symbol_File_Image_Record image;
    ASSERT_EQ(yv::readSymbolFile(bytes, image), yv::SymbolFileFault::None);
    for (int code = 33; code < 127; ++code) {
      sm::Glyph_Metrics m;
      ASSERT_TRUE(sm::glyphMetrics(c.font, code, m));
      const double advance = (yv::highHalf(-image.metrics[code - 32]) - 200) / 4000.0;
      EXPECT_NEAR(m.advance, advance, 2e-4) << static_cast<char>(code);
    }
  }
}

}  // namespace
