// The full name of a TrueType file from its name table: the last
// Macintosh full name wins, and a damaged or cut file gives no name, never
// a read past its end. Small fonts are made here, byte by byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/font_files.h"
#include "exchange/import_text_styles.h"

namespace {

struct Name_Entry {
  std::uint16_t platform, encoding, language, nameId;
  std::string text;
};

void put16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v >> 8 & 0xff);
  b[at + 1] = static_cast<char>(v & 0xff);
}
void put32(std::string& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v >> 16);
  put16(b, at + 2, v & 0xffff);
}

// Offsets inside the made font.
constexpr std::size_t kDirectory = 12, kEntry = 16;

// A font of `before` dummy tables and then the name table with the
// entries; the name table follows the directory.
std::string font(const std::vector<Name_Entry>& names, std::uint32_t before = 1) {
  const std::uint32_t tables = before + 1;
  std::string b(kDirectory + tables * kEntry, '\0');
  put32(b, 0, 0x00010000);
  put16(b, 4, tables);
  for (std::uint32_t i = 0; i < before; ++i) {
    const std::size_t at = kDirectory + i * kEntry;
    b.replace(at, 4, "head");
    put32(b, at + 8, 0);
    put32(b, at + 12, 12);
  }
  const std::size_t nameAt = b.size();
  const std::size_t headerAndRecords = 6 + 12 * names.size();
  std::string table(headerAndRecords, '\0');
  put16(table, 2, static_cast<std::uint32_t>(names.size()));
  put16(table, 4, static_cast<std::uint32_t>(headerAndRecords));
  std::string strings;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t r = 6 + 12 * i;
    put16(table, r, names[i].platform);
    put16(table, r + 2, names[i].encoding);
    put16(table, r + 4, names[i].language);
    put16(table, r + 6, names[i].nameId);
    put16(table, r + 8, static_cast<std::uint32_t>(names[i].text.size()));
    put16(table, r + 10, static_cast<std::uint32_t>(strings.size()));
    strings += names[i].text;
  }
  table += strings;
  const std::size_t entry = kDirectory + before * kEntry;
  b.replace(entry, 4, "name");
  put32(b, entry + 8, static_cast<std::uint32_t>(nameAt));
  put32(b, entry + 12, static_cast<std::uint32_t>(table.size()));
  return b + table;
}

const std::vector<Name_Entry> kNames = {
    {1, 0, 0, 1, "Family"},                         // Macintosh family: not the full name
    {1, 0, 0, 4, "First Full"},                     // a Macintosh full name, replaced below
    {3, 1, 0x409, 4, std::string("\0W\0i\0n", 6)},  // Windows: not read
    {1, 0, 0, 4, "Made Sans Bold"},                 // the last Macintosh full name wins
};
// Where the made font's pieces lie (one dummy table before the name).
constexpr std::size_t kNameEntry = kDirectory + kEntry;
constexpr std::size_t kNameTable = kDirectory + 2 * kEntry;
constexpr std::size_t kFirstRecord = kNameTable + 6;

class TrueTypeName : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("ttf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    yv::setExtraFontFolder("");
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
  std::filesystem::path folder_;
};

TEST_F(TrueTypeName, TheLastMacintoshFullNameIsTheFace) {
  EXPECT_EQ(yv::truetypeFullName(write("made.ttf", font(kNames))), "Made Sans Bold");
  EXPECT_EQ(yv::truetypeFullName(write("none.ttf", font({{3, 1, 0x409, 4, "x"}}))), "");
  EXPECT_EQ(yv::truetypeFullName((folder_ / "missing.ttf").string()), "");
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
};

class DamagedTrueType : public TrueTypeName, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedTrueType, GivesNoFace) {
  std::string bytes = font(kNames);
  GetParam().apply(bytes);
  EXPECT_EQ(yv::truetypeFullName(write("damaged.ttf", bytes)), "") << GetParam().what;
}

const std::size_t kWhole = font(kNames).size();

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTrueType,
    ::testing::Values(
        Damage{"empty", [](std::string& b) { b.clear(); }},
        Damage{"cut in the header", [](std::string& b) { b.resize(6); }},
        Damage{"cut in the directory", [](std::string& b) { b.resize(kNameEntry + 8); }},
        Damage{"cut in the name header", [](std::string& b) { b.resize(kNameTable + 3); }},
        Damage{"cut in the records", [](std::string& b) { b.resize(kFirstRecord + 20); }},
        Damage{"cut in the strings", [](std::string& b) { b.resize(kWhole - 3); }},
        Damage{"name table past the end",
               [](std::string& b) { put32(b, kNameEntry + 8, 0x7fffffff); }},
        Damage{"name table longer than the file",
               [](std::string& b) { put32(b, kNameEntry + 12, 0xffffffff); }},
        Damage{"a huge count of records", [](std::string& b) { put16(b, kNameTable + 2, 0xffff); }},
        Damage{"strings past the table", [](std::string& b) { put16(b, kNameTable + 4, 0xfff0); }},
        Damage{"a string past the table",
               [](std::string& b) { put16(b, kFirstRecord + 3 * 12 + 10, 0xfff0); }},
        Damage{"a string longer than the table",
               [](std::string& b) { put16(b, kFirstRecord + 3 * 12 + 8, 0xffff); }},
        Damage{"a huge count of tables", [](std::string& b) { put16(b, 4, 0xffff); }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// At most 40 tables of the directory are looked at.
TEST_F(TrueTypeName, ANameTableAfterTheFortiethIsNotRead) {
  EXPECT_EQ(yv::truetypeFullName(write("39.ttf", font(kNames, 39))), "Made Sans Bold");
  EXPECT_EQ(yv::truetypeFullName(write("40.ttf", font(kNames, 40))), "");
}

// The face of a style's .ttf font file, found among the system's fonts by
// its file name; a damaged file leaves the face empty.
TEST_F(TrueTypeName, AStyleFaceComesFromTheFontFileFound) {
  write("MadeFont.ttf", font(kNames));
  std::string cut = font(kNames);
  cut.resize(kFirstRecord + 5);
  write("CutFont.ttf", cut);
  yv::setExtraFontFolder(folder_.string());
  struct Case {
    std::string font, faceBefore, face;
  };
  const std::vector<Case> cases = {
      {"madefont.TTF", "", "Made Sans Bold"},                      // any case
      {"C:\\WINDOWS\\FONTS\\MadeFont.ttf", "", "Made Sans Bold"},  // the folder dropped
      {"MadeFont.ttf", "Given|b0|i0|p34|", "Given|b0|i0|p34|"},    // a face given stays
      {"CutFont.ttf", "", ""},
      {"NoSuchFont.ttf", "", ""},
      {"MadeFont.shx", "", ""},  // not a TrueType file name
  };
  for (const Case& c : cases) {
    std::string face = c.faceBefore;
    rdwg_style_ttf_face(c.font, face);
    EXPECT_EQ(face, c.face) << c.font;
  }
}

TEST_F(TrueTypeName, ADebianFontGivesItsFullName) {
  const std::string path = yv::systemFontFile("LiberationSans-Regular.ttf");
  if (path.empty()) GTEST_SKIP() << "fonts-liberation2 is not installed";
  EXPECT_EQ(yv::truetypeFullName(path), "Liberation Sans");
  std::string face;
  rdwg_style_ttf_face("liberationsans-regular.ttf", face);
  EXPECT_EQ(face, "Liberation Sans");
}

}  // namespace
