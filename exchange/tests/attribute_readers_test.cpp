// The attribute readers on a drawing ezdxf wrote
// (data/write_attributes_fixture.py): the ATTRIBs of each INSERT with their
// record names made unique, the layer "0" attribute on the insert's layer,
// invisible attributes, ATTDEFs outside and inside a block, and the
// program's own extended data as name and value pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "exchange/attribute_readers.h"
#include "exchange/attribute_tags.h"
#include "exchange/import_readers.h"
#include "exchange/import_text_state.h"
#include "exchange/tests/reader_fixture.h"

namespace {

namespace ar = yv::attribute_readers;

using yv::test::fixture;

struct Read_Attrib {
  int status = 0;
  std::string record;  // the tag table's name of the record, "" none
  std::string value, text, layer;
  int flags = 0;
};

std::string currentTag() {
  const int i = Rdwg_Attribute_Tags.current;
  const auto& e = Rdwg_Attribute_Tags.entries;
  return i >= 0 && i < static_cast<int>(e.size()) ? e[static_cast<std::size_t>(i)].name : "";
}

class AttributeReaders : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    saved_ = Dxf_Import_Settings;
    Dxf_Import_Settings.chainLines = 0;
    Dxf_Import_Settings.createNgasFromAttribs = 1;
    Dxf_Import_Settings.createSymbolsFromAttribs = 1;
    Dxf_Import_Settings.ignoreBlankText = 0;
    rdwg_tags_clear();
    Rdwg_Attribute_Names = {};
  }
  void TearDown() override {
    Dxf_Import_Settings = saved_;
    rdwg_tags_clear();
    ReaderTest::TearDown();
  }
  void openFixture() {
    open(fixture("attributes_ac1015.dxf"));
    rdwg_scan_regapps();
  }
  // The ATTRIBs of each INSERT, as the insert converter reads them.
  std::vector<std::vector<Read_Attrib>> attribsOfInserts() {
    std::vector<std::vector<Read_Attrib>> out;
    for (int i = 0; i < 100; ++i) {
      const int code = next();
      seen_.push_back(code);
      if (code == ITYPE_EOF || code == ITYPE_ENDSEC) break;
      if (code != ITYPE_INSERT) continue;
      out.emplace_back();
      int more = 1;
      while (more != 0) {
        Read_Attrib a;
        int blockFlag = 0;
        rdwg_read_attrib(more, blockFlag, a.status);
        a.record = currentTag();
        a.value = Rdwg_Attribute_Names.value;
        a.text = Rdwg_Text_State.text;
        a.layer = Rdwg_Resolved.layerName;
        a.flags = Rdwg_Text_State.attrFlags;
        out.back().push_back(a);
      }
    }
    return out;
  }
  // Walks on to the next item of the code: false when none comes.
  // The next item of the kind wanted outside any block definition.
  bool nextOf(int wanted) {
    bool inBlock = false;
    for (int i = 0; i < 1000; ++i) {
      const int code = next();
      if (code == ITYPE_BLOCK || code == ITYPE_ENDBLK) inBlock = code == ITYPE_BLOCK;
      if (!inBlock && (code == wanted || (wanted == ITYPE_LINE && code == ITYPE_LINE_CHAIN)))
        return true;
      if (code == ITYPE_EOF || code == ITYPE_ENDSEC) return false;
    }
    return false;
  }
  Dxf_Import_Settings_Record saved_;
  std::vector<int> seen_;  // the item codes attribsOfInserts met
};

TEST_F(AttributeReaders, RepeatedTagsGetNumberedRecordNamesWithinOneInsert) {
  openFixture();
  const auto inserts = attribsOfInserts();
  ASSERT_EQ(inserts.size(), 2u);
  ASSERT_EQ(inserts[0].size(), 4u);
  // The number follows the tag as this ATTRIB spells it.
  const char* names[] = {"COLOR", "COLOR0", "color1", "SECRET"};
  const char* values[] = {"RED", "BLUE", "GREEN", "HIDDEN"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(inserts[0][i].status, ar::kDone) << i;
    EXPECT_EQ(inserts[0][i].record, names[i]) << i;
    EXPECT_EQ(inserts[0][i].value, values[i]) << i;
  }
  // The next INSERT starts its names afresh.
  ASSERT_EQ(inserts[1].size(), 1u);
  EXPECT_EQ(inserts[1][0].record, "COLOR");
  EXPECT_EQ(inserts[1][0].value, "WHITE");
}

TEST_F(AttributeReaders, AnAttributeOnLayerZeroTakesTheInsertsLayer) {
  openFixture();
  const auto inserts = attribsOfInserts();
  ASSERT_FALSE(inserts.empty());
  for (const Read_Attrib& a : inserts[0]) EXPECT_EQ(a.layer, "PARTS") << a.record;
}

TEST_F(AttributeReaders, AnInvisibleAttributeIsReadForItsRecordWithItsFlag) {
  openFixture();
  const auto inserts = attribsOfInserts();
  ASSERT_EQ(inserts[0].size(), 4u);
  EXPECT_EQ(inserts[0][3].flags & ar::kInvisible, ar::kInvisible);
  EXPECT_EQ(inserts[0][0].flags & ar::kInvisible, 0);
}

TEST_F(AttributeReaders, WithoutRecordsNoTagIsCurrentAndTheTableStaysEmpty) {
  Dxf_Import_Settings.createNgasFromAttribs = 0;
  openFixture();
  const auto inserts = attribsOfInserts();
  ASSERT_EQ(inserts[0].size(), 4u);
  for (const Read_Attrib& a : inserts[0]) {
    EXPECT_EQ(a.status, ar::kDone);
    EXPECT_EQ(a.record, "");
  }
  EXPECT_TRUE(Rdwg_Attribute_Tags.entries.empty());
}

TEST_F(AttributeReaders, TheWalkGoesOnAfterTheAttributesOfAnInsert) {
  openFixture();
  attribsOfInserts();
  // Nothing of the drawing is lost to the attribute reads: the definition,
  // the line and the circle after the inserts still come.
  const std::vector<int>& rest = seen_;
  for (const int code : {ITYPE_ATTDEF, ITYPE_CIRCLE})
    EXPECT_NE(std::find(rest.begin(), rest.end(), code), rest.end()) << code;
}

// rdwg_attrib_record on its own: a tag met before gets the first free
// number, and more than 117 names switch records off.
TEST_F(AttributeReaders, RecordNamesAreUniqueUpToTheTablesLimit) {
  Rdwg_Attribute_Names.value = "V";
  EXPECT_EQ(rdwg_attrib_record("COLOR"), 0);
  EXPECT_EQ(currentTag(), "COLOR");
  EXPECT_EQ(rdwg_attrib_record("color"), 0);
  EXPECT_EQ(currentTag(), "color0");
  for (int i = 0; i < 115; ++i) ASSERT_EQ(rdwg_attrib_record("COLOR"), 0) << i;
  EXPECT_EQ(Rdwg_Attribute_Names.names.size(), 117u);
  EXPECT_EQ(Dxf_Import_Settings.createNgasFromAttribs, 1);
  EXPECT_EQ(rdwg_attrib_record("COLOR"), 0);  // the 118th name
  EXPECT_EQ(Dxf_Import_Settings.createNgasFromAttribs, 0);
  // The tag table holds 118 entries: the next new name does not fit.
  EXPECT_EQ(rdwg_attrib_record("OTHER"), yv::attribute_tags::kFull);
}

TEST_F(AttributeReaders, AVeryLongTagIsCutBeforeItsNumber) {
  Rdwg_Attribute_Names.value = "V";
  const std::string tag(1000, 'T');
  EXPECT_EQ(rdwg_attrib_record(tag), 0);
  EXPECT_EQ(rdwg_attrib_record(tag), 0);
  EXPECT_EQ(Rdwg_Attribute_Names.names.back(), std::string(251, 'T') + "0");
}

TEST_F(AttributeReaders, SkippedAttributesTable) {
  struct Case {
    const char* tag;
    const char* value;
    int ignoreBlank;
    int skipped;
  } cases[] = {
      {"", "A", 0, 1}, {"  ", "A", 0, 1}, {"T", "", 0, 0}, {"T", " ", 1, 1}, {"T", "A", 1, 0},
  };
  openFixture();
  ASSERT_TRUE(nextOf(ITYPE_LINE));  // an entity in hand, at top level
  for (const Case& c : cases) {
    Dxf_Import_Settings.ignoreBlankText = c.ignoreBlank;
    EXPECT_EQ(rdwg_attrib_skipped(c.tag, c.value), c.skipped) << c.tag << "|" << c.value;
  }
}

// The ATTDEF outside any block shows its tag; inside a block only a
// constant one is shown, with its value; an invisible one never.
TEST_F(AttributeReaders, AttributeDefinitionsOutsideAndInsideABlock) {
  struct Case {
    int flags;
    bool inBlock;
    int result;
    const char* text;
  } cases[] = {
      {0, false, 1, "TOPTAG"}, {2, false, 1, "TOPTAG"}, {1, false, 2, ""},
      {0, true, 2, ""},        {2, true, 1, "DEFAULT"}, {3, true, 2, ""},
  };
  openFixture();
  ASSERT_TRUE(nextOf(ITYPE_ATTDEF));
  for (const Case& c : cases) {
    // The definition in hand read again with the flags of the case, as if
    // met at top level or inside a block definition.
    rdwg_entity_record()->flag[0] = c.flags;
    const int saved = Rdwg_Traversal.modelSpaceList;
    if (c.inBlock) Rdwg_Traversal.modelSpaceList = 0;
    rdwg_tags_clear();
    int error = 0;
    const int result = rdwg_read_attdef(error);
    Rdwg_Traversal.modelSpaceList = saved;
    EXPECT_EQ(result, c.result) << c.flags << c.inBlock;
    if (result == 1) { EXPECT_EQ(Rdwg_Text_State.text, c.text) << c.flags << c.inBlock; }
    // Inside a block a shown definition names a record of its tag.
    const bool named = !Rdwg_Attribute_Tags.entries.empty();
    EXPECT_EQ(named, c.inBlock && result == 1) << c.flags;
  }
}

// The program's own extended data: "A=1", a name followed by its value,
// and a blank value kept or passed over as IgnoreBlankText says.
TEST_F(AttributeReaders, OwnExtendedDataGivesNameAndValuePairs) {
  for (const int ignoreBlank : {0, 1}) {
    Dxf_Import_Settings.ignoreBlankText = ignoreBlank;
    rdwg_tags_clear();
    openFixture();
    ASSERT_TRUE(nextOf(ITYPE_LINE));
    ASSERT_NE(Rdwg_Entity_Words.attributeBlob, 0) << "the line's own data was not found";
    std::vector<std::string> pairs;
    for (int i = 0; i < 10; ++i) {
      int found = 0, status = 0;
      rdwg_xdata_attrs(found, status);
      if (found == 0) break;
      pairs.push_back(std::to_string(status) + ":" + currentTag() + "=" +
                      Rdwg_Attribute_Names.value);
    }
    const std::vector<std::string> expected =
        ignoreBlank ? std::vector<std::string>{"0:A=1", "0:OWNER=Yorvane Works", "2:=Yorvane Works"}
                    : std::vector<std::string>{"0:A=1", "0:OWNER=Yorvane Works", "0:EMPTY= "};
    EXPECT_EQ(pairs, expected) << ignoreBlank;
    EXPECT_EQ(Rdwg_Entity_Words.attributeBlob, 0);
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// 200 ATTRIBs on one insert: the tag table fills at 118, records stop
// after the 117th name, and every attribute is still read; a tag of 1,000
// characters is kept at 255.
TEST_F(AttributeReaders, HostileInsertsFillTheTableWithoutLosingTheWalk) {
  open(fixture("attributes_hostile_ac1015.dxf"));
  const auto inserts = attribsOfInserts();
  ASSERT_EQ(inserts.size(), 2u);
  ASSERT_EQ(inserts[0].size(), 200u);
  EXPECT_EQ(Rdwg_Attribute_Tags.entries.size(), 118u);
  EXPECT_EQ(Dxf_Import_Settings.createNgasFromAttribs, 0);
  EXPECT_EQ(inserts[0][116].record, "T116");
  EXPECT_EQ(inserts[0][117].record, "T117");
  // Past the limit no record is made and no tag is current.
  for (std::size_t i = 118; i < 200; ++i) EXPECT_EQ(inserts[0][i].record, "") << i;
  ASSERT_EQ(inserts[1].size(), 1u);
  EXPECT_EQ(inserts[1][0].status, ar::kDone);
  EXPECT_EQ(inserts[1][0].value, "LONG");
}

// The engine's view of the value in hand: at most 256 characters, in a
// field of 256.
TEST_F(AttributeReaders, TheEngineGetsTheValueInAFieldOf256) {
  struct Case {
    std::size_t chars;
    int length;
  } cases[] = {{0, 0}, {5, 5}, {256, 256}, {1000, 256}};
  for (const Case& c : cases) {
    Rdwg_Attribute_Names.value = std::string(c.chars, 'v');
    std::string field;
    int length = -1;
    Get_Dwg_Attribute_Value(field, length);
    EXPECT_EQ(length, c.length) << c.chars;
    EXPECT_EQ(field.size(), 256u) << c.chars;
    EXPECT_EQ(field.substr(0, static_cast<std::size_t>(length)),
              std::string(static_cast<std::size_t>(length), 'v'));
  }
}

}  // namespace
