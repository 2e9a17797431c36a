// The textures of the model files: the plane's attributes 81 to 86 chosen
// into the current texture and its mapping, the u, v of each vertex, the
// colour records of a textured face and the texture table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "database/layers.h"
#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "solids/facet_switches.h"
#include "solids/tests/model_files_fixture.h"
#include "solids/texture_mapping.h"

namespace {

using namespace yv::test::model_files;
using yv::test::makePoint;

// The tests set attributes on one plane, load() turns them into the current texture and mapping,
// and squareFace() shows what a face then gets. load() has to come first, as the face takes
// whatever texture is current.
class ModelTextures : public ModelFiles {
 protected:
  void SetUp() override {
    // The base clears the drawing, so the layer table and the plane are made after it.
    ModelFiles::SetUp();
    // The drawing's layer on: attributes are read of shown planes.
    yv::resetLayerTable();
    plane_ = yv::test::makePlaneWithChain(yv::plane::kPlain, {}, [](Plane_Record&) {});
    // Pen 4 gives colour 5, which is how the tests below recognise a face that went out
    // untextured.
    planeStyle(4);
  }
  // A picture file in the folder, named as the drawing names it.
  std::string picture(const std::string& name) const {
    // Two bytes are enough, since the tests only need the file to exist.
    std::ofstream(file(name)) << "BM";
    return engineName(name);
  }
  std::string engineName(const std::string& name) const {
    // Turns the path into the drawing's form with a drive and backslashes: /tmp/wood.bmp becomes
    // C:\tmp\wood.bmp.
    std::string n = "C:" + file(name);
    for (char& c : n)
      if (c == '/') c = '\\';
    return n;
  }
  // Tests that loop over cases put every code they vary in each round, empty texts included, so
  // that no value is left from the case before.
  void attribute(int code, const std::string& text) const {
    Put_NGA(yv::kPlaneClass, plane_, code, text, static_cast<int>(text.size()));
  }
  // The plane's texture chosen as the plane loop chooses it.
  void load(const std::string& name) const {
    // The index is cleared so that a refused texture shows as 0. The name is given directly, so
    // attribute 81 is not needed.
    Texture_Table.current = 0;
    Texture_Table.currentName = name;
    Load_Plane_Texture(plane_);
  }
  // One square face through the texture, read back from the scratch stream.
  Model_Group squareFace() {
    openScratch();
    // A 2 by 1 rectangle away from the origin, so that a wrong origin, scale or turn shows in the
    // u, v of its corners.
    polygon({{3, 1, 0}, {5, 1, 0}, {5, 2, 0}, {3, 2, 0}});
    int culled = 0;
    Write_Face_Facet(4, 0, 0, 1, culled);
    auto groups = scratchGroups();
    // Closed here so that a test can ask for another face in its next round.
    Close_Unit(yv::model::kRecordUnit);
    EXPECT_EQ(groups.size(), 1u);
    // The expectation above does not stop the function, so an empty group is returned rather than
    // reading past the end of an empty list.
    return groups.empty() ? Model_Group{} : groups[0];
  }
  int plane_ = 0;
};

TEST_F(ModelTextures, EachMappingGivesTheVerticesTheirUV) {
  // The two-point case names its origin and axis by these point numbers; the other cases give
  // coordinates as text.
  const int p0 = makePoint(0, 0, 0), p1 = makePoint(0, 1, 0), origin = makePoint(1, 1, 0);
  struct Case {
    const char* name;
    std::string scale, origin, orientation, coordinates;
    double uv[8];
  };
  // u and v are the distances from the origin along the turned axes, divided by the two scales.
  // For angle 0 the corner (5, 2) gives (5 - 1) / 2 = 2 and (2 - 1) / 4 = 0.25. With the axis from
  // p0 to p1 along y, the corner (3, 1) gives 0 and -2. An explicit list is taken pair by pair in
  // vertex order, and vertices it does not reach get 0, 0.
  const Case cases[] = {
      {"angle 0", "2,4", "1,1,0", "0", "", {1, 0, 2, 0, 2, 0.25, 1, 0.25}},
      // The x axis turned onto y: x' = y, y' = -x.
      {"angle 90", "1,1", "0,0,0", "90", "", {1, -3, 1, -5, 2, -5, 2, -3}},
      {"two points",
       "1,1",
       std::to_string(origin),
       std::to_string(p0) + "," + std::to_string(p1),
       "",
       {0, -2, 0, -4, 1, -4, 1, -2}},
      {"three points", "2,2", "1,1,0", "0,0,0,1,0,0,0,1,0", "", {1, 0, 2, 0, 2, 0.5, 1, 0.5}},
      {"explicit", "", "", "", "0,0,1,0,1,1,0,1", {0, 0, 1, 0, 1, 1, 0, 1}},
      {"explicit, short list", "", "", "", "0.5,0.25", {0.5, 0.25, 0, 0, 0, 0, 0, 0}},
  };
  const std::string name = picture("wood.bmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start_Model_Writers();
    // In mode 0 no texture is loaded at all, so a file mode has to be set before load().
    Model_File_Mode = yv::kBinaryModelFile;
    attribute(82, c.scale);
    attribute(83, c.origin);
    attribute(84, c.orientation);
    attribute(85, c.coordinates);
    load(name);
    ASSERT_EQ(Texture_Table.current, 1);
    const Model_Group g = squareFace();
    ASSERT_EQ(g.colour, -1);
    ASSERT_EQ(g.uv.size(), 8u);
    // The turned axes may carry rounding, so the values are compared within a tolerance.
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(g.uv[k], c.uv[k], 1e-12) << k;
  }
}

TEST_F(ModelTextures, NoTextureWithoutAUsableMapping) {
  struct Case {
    const char* name;
    std::string scale, coordinates, colour;
    bool file;
  };
  // Each case spoils one thing only. A bad colour in attribute 86 refuses the texture even though
  // the mapping is good.
  const Case cases[] = {
      {"scale below 0.001", "0.0009,1", "", "", true},
      {"one scale only", "2", "", "", true},
      {"scale that does not read", "2,abc", "", "", true},
      {"explicit list that does not read", "", "1,,2", "", true},
      {"colour that does not read", "1,1", "", "red", true},
      {"file missing", "1,1", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start_Model_Writers();
    Model_File_Mode = yv::kBinaryModelFile;
    attribute(82, c.scale);
    attribute(85, c.coordinates);
    attribute(86, c.colour);
    // engineName() only builds the name, so in the last case no such file exists.
    load(c.file ? picture("stone.bmp") : engineName("absent.bmp"));
    EXPECT_EQ(Texture_Table.current, 0);
    // The refused texture does not lose the face: it is written with the plane's own colour, 4 +
    // 1.
    EXPECT_EQ(squareFace().colour, 5);
  }
}

TEST_F(ModelTextures, ColourWordOfAttribute86) {
  struct Case {
    const char* colour;
    int mix;
    int rgb[3];
  };
  // 9999 stands for the plane's own colour, 4 + 1 = 5, and another single number such as 12 is
  // kept as it is. -1 needs three components after it: with only 255 the mix falls back to 0.
  // Components may have blanks around them and are rounded, with 2.5 going up to 3.
  const Case cases[] = {
      {"", 0, {0, 0, 0}},
      {"9999", 5, {0, 0, 0}},
      {"12", 12, {0, 0, 0}},
      {"-1,255", 0, {0, 0, 0}},
      {"-1,10,20,30", -1, {10, 20, 30}},
      {"-1, 1.6, 2.5 ,3", -1, {2, 3, 3}},
  };
  const std::string name = picture("brick.bmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Start_Model_Writers();
    Model_File_Mode = yv::kBinaryModelFile;
    attribute(82, "1,1");
    attribute(86, c.colour);
    load(name);
    const Model_Group g = squareFace();
    EXPECT_EQ(g.colour, -1);
    EXPECT_EQ(g.mix, c.mix);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g.rgb[k], c.rgb[k]);
  }
}

TEST_F(ModelTextures, TheNameIsThePlanesAttribute81) {
  attribute(81, picture("slate.bmp"));
  attribute(82, "1,1");
  Model_File_Mode = yv::kBinaryModelFile;
  // Only with an empty current name is attribute 81 read.
  Texture_Table.currentName.clear();
  Load_Plane_Texture(plane_);
  EXPECT_EQ(Texture_Table.current, 1);
  ASSERT_EQ(Texture_Table.names.size(), 1u);
  // The list holds names in capitals, so the search is for SLATE.BMP although the file was named
  // in small letters.
  EXPECT_NE(Texture_Table.names[0].find("SLATE.BMP"), std::string::npos);
}

// Either condition is enough by itself: the switch with a file mode set, or screen mode with the
// switch off. In both the list of names stays empty.
TEST_F(ModelTextures, SwitchAndScreenLeaveTheTextureAlone) {
  const std::string name = picture("wood.bmp");
  attribute(82, "1,1");
  Model_File_Mode = yv::kBinaryModelFile;
  Model_Output_Switches.noTextures = 1;
  load(name);
  EXPECT_EQ(Texture_Table.current, 0);
  EXPECT_TRUE(Texture_Table.names.empty());
  Model_Output_Switches.noTextures = 0;
  Model_File_Mode = 0;
  load(name);
  EXPECT_TRUE(Texture_Table.names.empty());
}

TEST_F(ModelTextures, SameFileIsListedOnceAndLongNamesAreCutInTextOnly) {
  const std::string longName = picture(std::string(70, 'a') + ".bmp");
  const std::string shortName = picture("b.bmp");
  attribute(82, "1,1");
  Model_File_Mode = yv::kBinaryModelFile;
  // The third load finds the first name again, so the index goes back to 1 and the list stays at
  // two.
  for (const std::string& n : {longName, shortName, longName}) load(n);
  EXPECT_EQ(Texture_Table.current, 1);
  ASSERT_EQ(Texture_Table.names.size(), 2u);
  // Names in the list are padded with blanks, which are trimmed here to get their real length.
  const std::string upperLong =
      Texture_Table.names[0].substr(0, Texture_Table.names[0].find_last_not_of(' ') + 1);
  const std::string upperShort =
      Texture_Table.names[1].substr(0, Texture_Table.names[1].find_last_not_of(' ') + 1);
  // Without a name longer than 64 characters the cut in the text file would not be tested.
  EXPECT_GT(upperLong.size(), 64u);
  // Binary: the whole name, a zero byte, the blanks of the 256 field.
  Write_Colour_Table_Binary();
  Write_Texture_Table_Binary();
  auto field = [](const std::string& n) {
    // The zero byte ends the name and blanks fill the rest of the field, so a reader can stop at
    // the zero.
    std::string f = n + '\0';
    f.resize(256, ' ');
    return framed(f.data(), 256);
  };
  // The table starts with -9999 where a colour would stand, then the number of names.
  EXPECT_EQ(binaryBody(), I({-9999}) + I({2}) + field(upperLong) + field(upperShort));
  // Text: the names cut to 64 characters.
  Model_File_Mode = yv::kTextModelFile;
  Write_Colour_Table_Text();
  Write_Texture_Table_Text();
  Close_Unit(yv::model::kTextUnit);
  const std::string text = bytesOf("y3dfile.y3d");
  // The count sits in a column of 15 after two blanks, hence the 14 blanks before the 2. Names are
  // written without padding.
  const std::string table = "[TEXTURE TABLE]\r\n  " + std::string(14, ' ') + "2\r\n" +
                            upperLong.substr(0, 64) + "\r\n" + upperShort + "\r\n";
  // Stops the test on a short file, where the subtraction in the next line would wrap.
  ASSERT_GE(text.size(), table.size());
  // Only the end of the file is compared, because the colour table comes before it.
  EXPECT_EQ(text.substr(text.size() - table.size()), table);
}

TEST_F(ModelTextures, A201stNameGoesOutUntexturedWithOneMessage) {
  attribute(82, "1,1");
  Model_File_Mode = yv::kBinaryModelFile;
  // Fills the table to its limit of 200 different names; the last one still gets its index and no
  // message has been shown.
  for (int i = 1; i <= 200; ++i) load(picture("t" + std::to_string(i) + ".bmp"));
  EXPECT_EQ(Texture_Table.current, 200);
  EXPECT_EQ(Model_Writer_State.textureOverflowShown, 0);
  load(picture("t201.bmp"));
  EXPECT_EQ(Texture_Table.current, 0);
  EXPECT_EQ(Model_Writer_State.textureOverflowShown, 1);
  EXPECT_EQ(Texture_Table.names.size(), 200u);
  // The face with the refused texture is still written, in the plane's own colour.
  EXPECT_EQ(squareFace().colour, 5);
  // A name already listed still gets its texture.
  load(picture("t7.bmp"));
  EXPECT_EQ(Texture_Table.current, 7);
}

TEST(TextureAttributeNumbers, SplitAtCommas) {
  struct Case {
    const char* text;
    bool parsed;
    std::vector<double> numbers;
  };
  // Each field between commas must be one whole number, with blanks allowed around it but not
  // inside. The trailing comma of "1," leaves an empty field, which fails the whole text, and
  // "nan" is refused although C++ conversions can read it as a number.
  const Case cases[] = {
      {"1,2.5,-3", true, {1, 2.5, -3}},
      {" 4 , 5 ", true, {4, 5}},
      {"1e2", true, {100}},
      {"1,", false, {}},
      {"a", false, {}},
      {"1 2", false, {}},
      {"nan", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> n;
    EXPECT_EQ(yv::texture::attributeNumbers(c.text, n), c.parsed) << c.text;
    // The numbers are compared only after a successful parse; what a failed one leaves in the list
    // is not laid down.
    if (c.parsed) { EXPECT_EQ(n, c.numbers) << c.text; }
  }
}

}  // namespace
