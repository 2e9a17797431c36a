// The mapping files of the import: the line rules they share (comments
// across lines, the 99-character cut, the "*" line that ends a file), the
// layer map of dxflayer.ini, the block map of dxfblock.ini and the
// line-type map of dxfltyp7.ini, each with the lines that do not read.
#include <cstdio>

#include "exchange/import_layer_map.h"
#include "exchange/import_mapping_files.h"
#include "exchange/tests/import_settings_fixture.h"

namespace {

using yv::test::ImportSettingsTest;

// Writes small mapping files into the test's work folder, lets the import's readers read them, and
// checks what they leave in the global maps. The use helpers put a file in place and set its path
// and found flag in Dxf_Ini_Found, and a reader called after them fills Dxf_Layer_Map,
// Dxf_Block_Map or Dxf_Ltype_Map. Bad lines are told in the text window and other refusals in
// boxes, so tests that count these per case clear them between cases. mapLines goes one level
// lower and calls dxf_map_line itself.
class MappingFiles : public ImportSettingsTest {
 protected:
  // The file as the one found for its kind.
  void useLayerFile(const std::string& text) {
    // writeIni replaces the whole file and returns its path, so a second call in one test swaps
    // the text under the same name.
    Dxf_Ini_Found.layerIniPath = writeIni("dxflayer.ini", text);
    Dxf_Ini_Found.layerIni = 1;
  }
  void useBlockFile(const std::string& text) {
    Dxf_Ini_Found.blockIniPath = writeIni("dxfblock.ini", text);
    Dxf_Ini_Found.blockIni = 1;
  }
  void useLtypeFile(const std::string& text) {
    Dxf_Ini_Found.ltypeIniPath = writeIni("dxfltyp7.ini", text);
    Dxf_Ini_Found.ltypeIni = 1;
  }
  struct Layer_Read {
    // The tests expect 0 or more in each of these, so a -1 left over shows an output the reader
    // did not set.
    int count = -1, unmapped = -1, status = -1;
  };
  static Layer_Read readLayers(int capacity = 256) {
    Layer_Read r;
    Read_Layer_Map(r.count, capacity, r.unmapped, r.status);
    return r;
  }
  // Every line dxf_map_line gives for the text, as "line:text|" (the
  // result code in brackets when it is not 10).
  std::string mapLines(const std::string& text) {
    // Written and opened as binary, so that CR and CR LF reach dxf_map_line as they stand in the
    // text.
    const std::string path = writeFile("map.ini", text);
    Dxf_Map_Stream s;
    s.file = std::fopen(path.c_str(), "rb");
    std::string out, buffer;
    // The result is tested before the buffer is used, so what the buffer holds at EOF never gets
    // into the output.
    for (int result; (result = dxf_map_line(buffer, s)) != EOF;) {
      out += std::to_string(s.line) + ":" + buffer;
      if (result != 10) out += "[" + std::to_string(result) + "]";
      out += "|";
    }
    std::fclose(s.file);
    return out;
  }
};

TEST_F(MappingFiles, LineRules) {
  const std::string hundred(100, 'x');
  struct Case {
    const char* name;
    std::string text, lines;
  };
  const Case cases[] = {
      {"plain lines", "A 1\nB 2", "1:A 1|2:B 2|"},
      {"CR, LF and CR LF each end a line", "A\rB\r\nC\n\r\nD", "1:A|2:B|3:C|4:[13]|5:D|"},
      {"an empty line ended by LF gives 10", "A\n\nB", "1:A|2:|3:B|"},
      {"a comment alone disappears", "/* note */\nA\n", "2:A|"},
      {"a comment across lines", "/* one\ntwo\nthree */ rest\nA\n", "4:A|"},
      {"text before a comment goes on after it", "AB /* c\nd */ gone\nCD\n", "1:AB CD|"},
      {"a row of stars closes", "/****\n****/\nA\n", "3:A|"},
      {"a slash alone is kept", "A/B /\nC\n", "1:A/B /|2:C|"},
      {"the 99-character cut", hundred + "\nA\n", "1:" + hundred.substr(0, 99) + "|2:A|"},
      {"a comment never closed", "A\n/* open\nB\n", "1:A|"},
      {"an empty file", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mapLines(c.text), c.lines) << c.name;
}

// The readers skip empty lines and stop at a line that begins with "*".
TEST_F(MappingFiles, AStarLineEndsTheFile) {
  // The line of blanks before the star neither makes an entry nor ends the file; DOOR comes after
  // the star and is not read.
  useLayerFile("/* layers */\n\nWALL 5\n   \n*\nDOOR 6\n");
  const Layer_Read r = readLayers();
  EXPECT_EQ(r.count, 1);
  ASSERT_EQ(Dxf_Layer_Map.entries.size(), 1u);
  EXPECT_EQ(Dxf_Layer_Map.entries[0].pattern, "WALL");
  // Only the first character counts: "*DOOR2 DOORS B" would read as a block line but for its star,
  // and it ends the file before WIN.
  useBlockFile("DOOR DOORS A\n*DOOR2 DOORS B\nWIN WINS C\n");
  int status = -1;
  rdwg_read_block_map(status);
  EXPECT_EQ(Dxf_Block_Map.entries.size(), 1u);
  useLtypeFile("HIDDEN 2\n* the end\nDASHED 3\n");
  rdwg_read_ltype_map(status);
  EXPECT_EQ(Dxf_Ltype_Map.entries.size(), 1u);
}

TEST_F(MappingFiles, LayerMapLines) {
  struct Case {
    const char* line;
    const char *pattern, *target;
    // The mode is the number of characters before the closing "*", 0 for a plain name and -1 once
    // the pattern has a "?". A pen left out is 0, a style or width left out is -1.
    int mode, pen, style, width;
  };
  // "WALL*" has four characters before its star, hence mode 4, while "A?B*" gets -1 in spite of
  // its star. Names become upper case, quoted or not, and are cut to 31 characters: the 26 letters
  // and 01234. The third number is not stored as it stands: 3 gives 70, 12 gives 1, and 13 gives
  // -1 as if it were left out.
  const Case cases[] = {
      {"\"WALL*\" \"MAUER\" 5 2 3", "WALL*", "MAUER", 4, 5, 2, 70},
      {"wall* 5 2 3", "WALL*", "", 4, 5, 2, 70},
      {"D?OR -1", "D?OR", "", -1, -1, -1, -1},
      {"A?B* 2", "A?B*", "", -1, 2, -1, -1},
      {"FLOOR", "FLOOR", "", 0, 0, -1, -1},
      {"\"old\" \"new\"", "OLD", "NEW", 0, 0, -1, -1},
      {"X 1 0 12", "X", "", 0, 1, 0, 1},
      {"X 1 3 13", "X", "", 0, 1, 3, -1},
      {"X\t4\t5", "X", "", 0, 4, 5, -1},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "", 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    useLayerFile(std::string(c.line) + "\n");
    const Layer_Read r = readLayers();
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.count, 1) << c.line;
    const Dxf_Layer_Map_Entry& e = Dxf_Layer_Map.entries[0];
    EXPECT_EQ(e.pattern, c.pattern) << c.line;
    EXPECT_EQ(e.target, c.target) << c.line;
    EXPECT_EQ(e.mode, c.mode) << c.line;
    EXPECT_EQ(e.pen, c.pen) << c.line;
    EXPECT_EQ(e.style, c.style) << c.line;
    EXPECT_EQ(e.width, c.width) << c.line;
  }
  // Fields left out and the width 13 are accepted in silence. The message after the check is built
  // only when it fails, so front() is not called on an empty list.
  EXPECT_TRUE(lines().empty()) << lines().front();
  EXPECT_TRUE(boxes().empty());
}

// A pattern's entry maps the layers it matches: "*" the first characters,
// "?" any one character.
TEST_F(MappingFiles, PatternsMatchTheirLayers) {
  useLayerFile("\"WALL*\" \"MAUER\" 5 2 3\nD?OR -1\n");
  readLayers();
  ASSERT_EQ(Dxf_Layer_Map.entries.size(), 2u);
  const auto& wall = Dxf_Layer_Map.entries[0];
  const auto& door = Dxf_Layer_Map.entries[1];
  // "WAL" is one character short of the four compared. A "?" stands for exactly one character and
  // the length must agree, so "DOORS" and "DOR" both miss D?OR. Case makes no difference.
  const struct {
    const char* layer;
    bool wall, door;
  } cases[] = {{"WALLS", true, false}, {"wall", true, false}, {"WAL", false, false},
               {"DOOR", false, true},  {"d1or", false, true}, {"DOORS", false, false},
               {"DOR", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(dxf_layer_map_matches(wall, c.layer), c.wall) << c.layer;
    EXPECT_EQ(dxf_layer_map_matches(door, c.layer), c.door) << c.layer;
  }
}

TEST_F(MappingFiles, UnmappedLayersEntry) {
  // The special name counts as an entry like the others, so the count is 3, and as the second line
  // it has index 1.
  useLayerFile("WALL 5\nunmapped_layers -1\nDOOR 6\n");
  const Layer_Read r = readLayers();
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.unmapped, 1);
  EXPECT_EQ(Dxf_Layer_Map.unmappedIndex, 1);
  // A new reading must forget the earlier index: 1 would lie past the end of this map of one
  // entry. None is -1 there, since 0 is a valid index.
  useLayerFile("WALL 5\n");
  EXPECT_EQ(readLayers().unmapped, 0);
  EXPECT_EQ(Dxf_Layer_Map.unmappedIndex, -1);
}

// A full map stops the reading with a box: 2444 and 2445 for a map of more
// than 1023 entries, 2442 and 2443 for a smaller one. MaxMappedLayers 5000
// gives a map of 1024.
TEST_F(MappingFiles, AFullLayerMap) {
  std::string many;
  // More lines than the largest capacity below, so each case overflows. The numbered names tell
  // where reading stopped: a capacity of 10 ends with L9.
  for (int i = 0; i < 1100; ++i) many += "L" + std::to_string(i) + " 2\n";
  writeIni("dxf.ini", "[DefaultsIn]\nMaxMappedLayers=5000\n");
  // The settings are read here, so dxf.ini has to be written before, and the table of cases built
  // after, as its first row takes the capacity from them.
  start();
  EXPECT_EQ(Dxf_Import_Settings.maxMappedLayers, 1024);
  struct Case {
    int capacity, count;
    const char *text, *caption;
  };
  const Case cases[] = {
      {Dxf_Import_Settings.maxMappedLayers, 1024, "Too many mapped layers", "Layer map"},
      {10, 10, "Layer map full", "Layer map full"},
      {1023, 1023, "Layer map full", "Layer map full"}};
  for (const Case& c : cases) {
    boxes().clear();
    useLayerFile(many);
    const Layer_Read r = readLayers(c.capacity);
    EXPECT_EQ(r.count, c.count);
    // A full map is no failure to the caller: the entries read so far stay and the status is 0.
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(boxes().size(), 1u) << c.capacity;
    EXPECT_EQ(boxes()[0].text, c.text);
    EXPECT_EQ(boxes()[0].caption, c.caption);
    EXPECT_EQ(Dxf_Layer_Map.entries.back().pattern, "L" + std::to_string(c.count - 1));
  }
  // Exactly full: no box.
  boxes().clear();
  useLayerFile("A 1\nB 2\n");
  EXPECT_EQ(readLayers(2).count, 2);
  EXPECT_TRUE(boxes().empty());
}

// A style above 8 is told in a box and becomes 0; a field that is no
// number ends its line and is named with the file and line.
TEST_F(MappingFiles, LayerLinesThatDoNotRead) {
  // The style 9 becomes 0 and the width after it is still read. "red" stops its line, so the 2
  // behind it is not taken for a style, and "WIN 4 x" keeps the pen read before the x. All three
  // lines stay as entries.
  useLayerFile("WALL 5 9 3\nDOOR red 2\nWIN 4 x\n");
  const Layer_Read r = readLayers();
  EXPECT_EQ(r.count, 3);
  const auto& e = Dxf_Layer_Map.entries;
  EXPECT_EQ(e[0].style, 0);
  EXPECT_EQ(e[0].width, 70);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Line style above 8 in mapping: WALL");
  EXPECT_EQ(boxes()[0].caption, "Mapping file");
  EXPECT_EQ(e[1].pen, 0);
  EXPECT_EQ(e[1].style, -1);
  EXPECT_EQ(e[2].pen, 4);
  EXPECT_EQ(e[2].style, -1);
  const std::string file = iniFile("dxflayer.ini");
  EXPECT_EQ(linesWith(badLine(file, 2, "DOOR red 2")), 1);
  EXPECT_EQ(linesWith(badLine(file, 3, "WIN 4 x")), 1);
  // Two and no more: the WALL line is told in the box alone.
  EXPECT_EQ(linesWith("Bad line"), 2);
}

TEST_F(MappingFiles, BlockMapLines) {
  struct Case {
    const char* line;
    // Counted lines make an entry, bad ones are named in the text window. A line can be both, as
    // when only its scale does not read.
    bool counted, bad;
    const char *block, *file;
    int character;
    double scale;
  };
  // A number after the backslash is raised by 31, so \2 gives 33 and \65 gives 96; \300 is refused
  // with its whole line, and \x gives the backslash itself. A scale left out, 0, or as small as
  // 1e-11 becomes 1, but a negative one is kept. The block name is put in upper case, the symbol
  // file keeps its case.
  const Case cases[] = {
      {"DOOR DOORS \\2 0", true, false, "DOOR", "DOORS", 33, 1.0},
      {"door Doors.sym A 2.5", true, false, "DOOR", "Doors.sym", 'A', 2.5},
      {"WIN WINS \\65", true, false, "WIN", "WINS", 96, 1.0},
      {"WIN WINS \\x -3", true, false, "WIN", "WINS", '\\', -3.0},
      {"WIN WINS B 1e-11", true, false, "WIN", "WINS", 'B', 1.0},
      {"WIN WINS B big", true, true, "WIN", "WINS", 'B', 1.0},
      {"WIN WINS \\300", false, true, "", "", 0, 0},
      {"WIN WINS", false, true, "", "", 0, 0},
      {"WIN", false, true, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    useBlockFile(std::string("/* blocks */\n") + c.line + "\n");
    int status = -1;
    rdwg_read_block_map(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(linesWith(badLine(iniFile("dxfblock.ini"), 2, c.line)), c.bad ? 1 : 0) << c.line;
    ASSERT_EQ(Dxf_Block_Map.entries.size(), c.counted ? 1u : 0u) << c.line;
    if (!c.counted) continue;
    const Dxf_Block_Map_Entry& e = Dxf_Block_Map.entries[0];
    EXPECT_EQ(e.block, c.block);
    EXPECT_EQ(e.symbolFile, c.file);
    EXPECT_EQ(e.character, c.character) << c.line;
    EXPECT_DOUBLE_EQ(e.scale, c.scale) << c.line;
  }
}

TEST_F(MappingFiles, BlockMapHoldsAtMost500) {
  std::string many;
  // Twenty more than the map holds; B499 at the end shows that the first 500 are kept.
  for (int i = 0; i < 520; ++i) many += "B" + std::to_string(i) + " F X\n";
  useBlockFile(many);
  int status = -1;
  rdwg_read_block_map(status);
  EXPECT_EQ(Dxf_Block_Map.entries.size(), 500u);
  EXPECT_EQ(Dxf_Block_Map.entries.back().block, "B499");
}

TEST_F(MappingFiles, LineTypeMapLines) {
  struct Case {
    const char* line;
    bool counted, bad;
    const char *name, *description, *second;
    int code, numbered;
  };
  constexpr int kByName = Dxf_Ltype_Map_Entry::kByName;
  // Without quotes a description loses its blanks; in quotes it keeps them, and the quotes too.
  // From a semicolon to the next comma the text is dropped, so "Dots ; here,DOT2" leaves "Dots"
  // and still finds DOT2. In a line of numbers the second is stored with 30000 added, 4 as 30004.
  // A lone 9 is reported yet kept, while a lone 3 or -99 passes.
  const Case cases[] = {
      {"DASHED=Dashed line,DASH2", true, false, "DASHED", "Dashedline", "DASH2", kByName, 0},
      {"dashed = \"Dashed line\" , dash 2", true, false, "DASHED", "\"Dashed line\"", "DASH2",
       kByName, 0},
      {"DOT=Dots ; here,DOT2", true, false, "DOT", "Dots", "DOT2", kByName, 0},
      {"HIDDEN 12 4", true, false, "HIDDEN", "", "", 12, 30004},
      {"center 3", true, false, "CENTER", "", "", 3, 0},
      {"PHANTOM -99", true, false, "PHANTOM", "", "", -99, 0},
      {"BORDER 9", true, true, "BORDER", "", "", 9, 0},
      {"BORDER 9 x", true, true, "BORDER", "", "", 9, 0},
      {"ONLY=one", false, true, "", "", "", 0, 0},
      {"ONLY=,,", false, true, "", "", "", 0, 0},
      {"DASHED dash", false, true, "", "", "", 0, 0},
      {"DASHED", false, true, "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    useLtypeFile(std::string(c.line) + "\n");
    int status = -1;
    rdwg_read_ltype_map(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(linesWith(badLine(iniFile("dxfltyp7.ini"), 1, c.line)), c.bad ? 1 : 0) << c.line;
    ASSERT_EQ(Dxf_Ltype_Map.entries.size(), c.counted ? 1u : 0u) << c.line;
    if (!c.counted) continue;
    const Dxf_Ltype_Map_Entry& e = Dxf_Ltype_Map.entries[0];
    EXPECT_EQ(e.name, c.name) << c.line;
    EXPECT_EQ(e.description, c.description) << c.line;
    EXPECT_EQ(e.secondName, c.second) << c.line;
    EXPECT_EQ(e.styleCode, c.code) << c.line;
    EXPECT_EQ(e.numberedStyle, c.numbered) << c.line;
  }
}

// 450 entries fill the map; a line after them is told in a box (2683
// with 450, caption 3161) and ends the reading.
TEST_F(MappingFiles, AFullLineTypeMap) {
  // In this loop the name lines is the count and hides the fixture's lines().
  for (int lines : {450, 460}) {
    boxes().clear();
    std::string many;
    for (int i = 0; i < lines; ++i) many += "T" + std::to_string(i) + " 2\n";
    useLtypeFile(many);
    int status = -1;
    rdwg_read_ltype_map(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Dxf_Ltype_Map.entries.size(), 450u);
    if (lines == 450) {
      EXPECT_TRUE(boxes().empty());
      continue;
    }
    // Ten lines are too many but one box appears, as the first of them ends the reading.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "More than 450 line types mapped");
    EXPECT_EQ(boxes()[0].caption, "Line-type mapping");
  }
}

// The session start finds the files in the work folder and reads the block
// and line-type maps; its end releases them.
TEST_F(MappingFiles, TheSessionReadsAndReleasesTheMaps) {
  writeIni("dxfblock.ini", "DOOR DOORS \\2 0\n");
  writeIni("dxfltyp7.ini", "DASHED=Dashed line,DASH2\nHIDDEN 12 4\n");
  writeIni("dxflayer.ini", "WALL 5\n");
  EXPECT_EQ(start().status, 0);
  EXPECT_EQ(Dxf_Block_Map.entries.size(), 1u);
  EXPECT_EQ(Dxf_Ltype_Map.entries.size(), 2u);
  EXPECT_EQ(Dxf_Ini_Found.layerIni, 1);
  EXPECT_TRUE(Dxf_Layer_Map.entries.empty()) << "read with the layer table";
  // No use helper here: the reader takes the path that the session start noted.
  readLayers();
  EXPECT_EQ(Dxf_Layer_Map.entries.size(), 1u);
  rdwg_session_end();
  EXPECT_TRUE(Dxf_Block_Map.entries.empty());
  EXPECT_TRUE(Dxf_Ltype_Map.entries.empty());
  EXPECT_TRUE(Dxf_Layer_Map.entries.empty());
  removeIni("dxfblock.ini");
  removeIni("dxfltyp7.ini");
  start();
  EXPECT_TRUE(Dxf_Block_Map.entries.empty());
  EXPECT_TRUE(Dxf_Ltype_Map.entries.empty());
  // The text window was not cleared between the two starts; one line each shows that the first
  // start, which had the files, gave none.
  EXPECT_EQ(linesWith("Settings file not found: dxfblock.ini"), 1);
  EXPECT_EQ(linesWith("Settings file not found: dxfltyp7.ini"), 1);
}

}  // namespace
