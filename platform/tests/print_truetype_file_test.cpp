// TrueType face files cut into the strings of a Type 42 font's sfnts
// array: whole tables, glyphs kept whole, even pieces; files that hold no
// TrueType-outline face refused with a reason.
#include "platform/print/truetype_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/tests/truetype_builder.h"

namespace {

using pl::print::readTrueTypeFace;
using pl::print::TrueTypeFace;
using namespace pltest::truetype;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string joined(const TrueTypeFace& face) {
  std::string all;
  for (const std::string& p : face.pieces) all += p;
  return all;
}

TEST(TrueTypeFile, AFaceIsCutIntoEvenPiecesAtTableAndGlyphBoundaries) {
  // Glyphs too large for one piece together; the glyf table is cut.
  const std::vector<std::size_t> sizes = {40000, 40000, 30000, 6, 12, 50000};
  const std::optional<TrueTypeFace> face = readTrueTypeFace(sfntOf(tablesOf(sizes)), 0);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->unitsPerEm, 1000);
  EXPECT_EQ(face->glyphCount, 6);
  // The name, without the character that would end a PostScript name.
  EXPECT_EQ(face->postScriptName, "TestFace");
  ASSERT_GT(face->pieces.size(), 2u);
  const std::string all = joined(*face);
  const auto starts = tableStarts(all);
  std::vector<std::uint32_t> boundaries;
  for (const auto& [tag, at] : starts) boundaries.push_back(at);
  std::uint32_t glyph = starts.at("glyf");
  for (const std::size_t n : sizes) boundaries.push_back(glyph += static_cast<std::uint32_t>(n));
  std::size_t at = 0;
  for (const std::string& piece : face->pieces) {
    EXPECT_LE(piece.size(), pl::print::kSfntPiece);
    EXPECT_EQ(piece.size() % 2, 0u);
    if (at > 0) {
      EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), at), boundaries.end()) << at;
    }
    at += piece.size();
  }
  // The rebuilt file reads as the same face again.
  const std::optional<TrueTypeFace> again = readTrueTypeFace(all, 0);
  ASSERT_TRUE(again);
  EXPECT_EQ(joined(*again), all);
}

TEST(TrueTypeFile, TheScreensFaceFileKeepsWhatTheInterpreterDrawsWith) {
  const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "DejaVu Sans is not installed";
  const std::optional<TrueTypeFace> face = readTrueTypeFace(slurp(path), 0);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->postScriptName, "DejaVuSans");
  EXPECT_EQ(face->unitsPerEm, 2048);
  EXPECT_GT(face->glyphCount, 1000);
  const auto starts = tableStarts(joined(*face));
  for (const char* tag : {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post"})
    EXPECT_TRUE(starts.count(tag)) << tag;
  // Layout tables the interpreter does not read are left out.
  EXPECT_FALSE(starts.count("GSUB"));
  EXPECT_FALSE(starts.count("GPOS"));
}

TEST(TrueTypeFile, HostileAndTruncatedFilesAreRefusedWithAReason) {
  const std::string good = sfntOf(tablesOf({20, 30, 10}));
  auto with = [&](const std::string& tag, std::string bytes) {
    auto t = tablesOf({20, 30, 10});
    t[tag] = std::move(bytes);
    return sfntOf(t);
  };
  auto without = [&](const std::string& tag) {
    auto t = tablesOf({20, 30, 10});
    t.erase(tag);
    return sfntOf(t);
  };
  std::string falling;  // glyph offsets that go back
  for (const std::uint32_t v : {0u, 30u, 20u, 60u}) put32(falling, v);
  std::string beyond;  // a glyph past the glyf table's end
  for (const std::uint32_t v : {0u, 20u, 50u, 9000u}) put32(beyond, v);
  std::string farTable = good;
  farTable[12 + 8] = '\x7f';  // the first table's offset far outside
  std::string manyTables = good;
  manyTables[4] = '\x7f';
  // A collection of the one face, its table offsets from the file's start.
  std::string collection = "ttcf";
  put32(collection, 0x00010000);
  put32(collection, 1);
  put32(collection, 16);
  std::string moved = good;
  for (std::size_t r = 12; r < 12 + 16 * tableStarts(good).size(); r += 16) {
    std::string offset;
    put32(offset, read32(good, r + 8) + 16);
    moved.replace(r + 8, 4, offset);
  }
  collection += moved;
  std::string hugeGlyph = sfntOf(tablesOf({70000}));
  struct Case {
    const char* what;
    std::string bytes;
    int index;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"text", "This is no font at all, only some words.", 0},
      {"PostScript outlines", sfntOf(tablesOf({20}), 0x4F54544F), 0},
      {"truncated to its directory", good.substr(0, 40), 0},
      {"truncated in its tables", good.substr(0, good.size() - 30), 0},
      {"no glyf table", without("glyf"), 0},
      {"no loca table", without("loca"), 0},
      {"short head", with("head", std::string(20, '\0')), 0},
      {"short loca", with("loca", std::string(6, '\0')), 0},
      {"falling glyph offsets", with("loca", falling), 0},
      {"glyph beyond its table", with("loca", beyond), 0},
      {"short hmtx", with("hmtx", std::string(4, '\0')), 0},
      {"a table outside the file", farTable, 0},
      {"too many tables", manyTables, 0},
      {"collection without that face", collection, 3},
      {"second face of a single file", good, 1},
      {"a glyph larger than a string", hugeGlyph, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(readTrueTypeFace(c.bytes, c.index, &why));
    EXPECT_FALSE(why.empty());
  }
  // The face of a collection is read at its offset.
  EXPECT_TRUE(readTrueTypeFace(collection, 0));
}

}  // namespace
