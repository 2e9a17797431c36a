// The import's attribute records: the tag in text slot 5 names the
// attribute definition with its field switched on, the count of
// definitions grows to the number, and the value lands on the entity.
#include <gtest/gtest.h>

#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/drawing_stores.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/tests/entity_makers.h"
#include "exchange/attribute_records.h"
#include "exchange/attribute_tags.h"
#include "exchange/drawing_nga.h"
#include "exchange/dxf_attribute_holder.h"
#include "exchange/dxf_header_step.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "exchange/tests/exchange_fixture.h"
#include "files/tests/cleared_drawing.h"
#include "shell/text_slots.h"

namespace {

namespace ar = yv::attribute_records;
namespace af = yv::attribute_file;

// Entity class numbers as the attribute calls take them; further down, 1 stands for points and 3
// for curves.
constexpr int kSymbol = 5, kPlane = 6;

// Gives each test empty attribute stores and helpers to fill and read them. The tag and the
// definition read back both pass through shared program state, so the order of the helper calls
// matters.
class DxfAttributeRecords : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    yv::test::clearDrawingForFiles();
    // Attribute records on fresh stores, with the heads where a new drawing
    // has them.
    Recreate_Drawing_Stores();
    // The index is rebuilt by hand after the stores are recreated: one base for each of the
    // classes 1 to 8, then the start of the overflow area. The definition count starts at 0 so
    // that a test can tell how far its own records raised it.
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
  }
  // A symbol, or a plane, of the drawing to carry the records.
  static int entity(int kind) {
    if (kind == kSymbol) return yv::test::makeSymbol(yv::test::makePoint(0, 0));
    return yv::test::makePlane(
        {yv::test::makePoint(0, 0), yv::test::makePoint(1, 0), yv::test::makePoint(0, 1)});
  }
  // Dxf_Put_Attribute takes the attribute's name from this slot and not from an argument, so the
  // tag must be set before the call.
  static void tag(const std::string& name) {
    Set_Text_Slot(yv::attribute_tags::kNameSlot, name, static_cast<int>(name.size()));
  }
  // Get_NGA reports the length apart from the text; only that many characters are the value, and a
  // length of 0 comes out as an empty string.
  static std::string value(int kind, int number, int attribute) {
    std::string text(256, ' ');
    int length = 0;
    Get_NGA(kind, number, attribute, text, length);
    return text.substr(0, static_cast<std::size_t>(length));
  }
  // NGA_Attribute_Name leaves its result in the shared Attribute_Definition_State, so name and
  // field are copied out at once, before another lookup can replace them.
  static void definition(int attribute, std::string& name, std::string& field) {
    NGA_Attribute_Name(1, attribute);
    name = yv::usedText(Attribute_Definition_State.name.str());
    field = Attribute_Definition_State.field.str();
  }
};

// The width passed in decides the field format of the definition: kAttribWidth gives A256 and
// kXdataWidth A32.
TEST_F(DxfAttributeRecords, TheValueIsStoredUnderTheTagWithItsFieldSwitchedOn) {
  struct Case {
    int kind, attribute, width;
    const char* tag;
    const char* value;
    const char* field;
  };
  const Case cases[] = {
      {kSymbol, 2, ar::kAttribWidth, "DOOR_NO", "D-17", "A256"},
      {kPlane, 7, ar::kXdataWidth, "FILLCODE", "red", "A32"},
  };
  for (const Case& c : cases) {
    tag(c.tag);
    const int number = entity(c.kind);
    // Starts at -1, so that the 0 expected below must have been written by the call.
    int status = -1;
    Dxf_Put_Attribute(c.kind, number, c.attribute, c.value, c.width, status);
    EXPECT_EQ(status, 0) << c.tag;
    EXPECT_EQ(yv::trimmedRight(value(c.kind, number, c.attribute)), c.value) << c.tag;
    std::string name, field;
    definition(c.attribute, name, field);
    EXPECT_EQ(name, c.tag);
    // kSwitchChar counts from 1, so the switch sits at index kSwitchChar - 1 and the format is
    // what comes before it.
    EXPECT_EQ(yv::trimmedRight(field.substr(0, af::kSwitchChar - 1)), c.field) << c.tag;
    EXPECT_EQ(field[af::kSwitchChar - 1], '1') << c.tag;
  }
  // The count grew to the highest number, never back.
  EXPECT_EQ(NGA_Index.definitionCount, 7);
}

// A record of length 0 counts as having no value, as the holder's copy below shows, so an empty
// attribute needs the blank to remain on the entity.
TEST_F(DxfAttributeRecords, AnEmptyValueIsKeptAsOneBlank) {
  tag("NOTE");
  const int symbol = entity(kSymbol);
  int status = -1;
  Dxf_Put_Attribute(kSymbol, symbol, 1, "", ar::kAttribWidth, status);
  EXPECT_EQ(status, 0);
  std::string text(256, ' ');
  int length = 0;
  Get_NGA(kSymbol, symbol, 1, text, length);
  EXPECT_GT(length, 0);  // the record exists
  EXPECT_TRUE(yv::trimmedRight(text).empty());
}

TEST_F(DxfAttributeRecords, HostileTagsValuesAndNumbersAreBounded) {
  // A tag of 1,000 characters names the definition by its first 32; a value
  // of 1,000 is kept to 256.
  tag(std::string(1000, 'T'));
  const int symbol = entity(kSymbol);
  int status = -1;
  Dxf_Put_Attribute(kSymbol, symbol, 4, std::string(1000, 'v'), ar::kAttribWidth, status);
  EXPECT_EQ(status, 0);
  std::string name, field;
  definition(4, name, field);
  EXPECT_EQ(name, std::string(af::kNameChars, 'T'));
  EXPECT_EQ(value(kSymbol, symbol, 4), std::string(256, 'v'));
  // Numbers outside the definition table store nothing.
  for (int attribute : {0, -3, af::kMaxDefinitions + 1}) {
    Dxf_Put_Attribute(kSymbol, symbol, attribute, "x", ar::kAttribWidth, status);
    EXPECT_EQ(status, 1) << attribute;
  }
  // The count stays at 4, the one number stored: a refused number, even one just above the table,
  // does not raise it.
  EXPECT_EQ(NGA_Index.definitionCount, 4);
}

// The holder is a point that carries attribute records until they are copied to an entity; here it
// is made by hand and entered in Dxf_Attribute_Holder, with its records under class 1.
TEST_F(DxfAttributeRecords, TheHolderGivesItsValuedRecordsToTheEntity) {
  const int holder = yv::test::makePoint(-7779000.0, -1e19);
  Dxf_Attribute_Holder.point = holder;
  Put_NGA(1, holder, 3, "kept", 4);
  Put_NGA(1, holder, 5, "gone", 4);
  Put_NGA(1, holder, 5, "", 0);  // emptied: its record stays, without value
  Put_NGA(1, holder, 8, "42", 2);
  const int curve = yv::test::makeCurve({yv::test::makePoint(0, 0), yv::test::makePoint(1, 1)});
  int status = -1;
  Dxf_Copy_Drawing_NGA(3, curve, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::trimmedRight(value(3, curve, 3)), "kept");
  EXPECT_EQ(value(3, curve, 5), "");
  EXPECT_EQ(value(3, curve, 8), "42");
  std::vector<int> codes;
  int count = 0;
  List_NGA_Codes(3, curve, codes, count);
  // Only codes 3 and 8 arrive. An empty value for 5 could also come from an empty record, so the
  // count is what proves that none was made.
  EXPECT_EQ(count, 2);
}

// Having no holder is no error: the status is 0 and the symbol gets no records. The count starts
// at -1 so that the 0 must come from the listing.
TEST_F(DxfAttributeRecords, WithoutAHolderNothingIsCopied) {
  Dxf_Attribute_Holder = {};
  const int symbol = entity(kSymbol);
  int status = -1;
  Dxf_Copy_Drawing_NGA(kSymbol, symbol, status);
  EXPECT_EQ(status, 0);
  std::vector<int> codes;
  int count = -1;
  List_NGA_Codes(kSymbol, symbol, codes, count);
  EXPECT_EQ(count, 0);
}

TEST_F(DxfAttributeRecords, TheHolderIsMadeOnDemandAndTakenOutAtTheEnd) {
  Dxf_Attribute_Holder = {};
  // Taken before the holder exists, to be compared once it has been dropped.
  const int before = Drawing_Counts.inUse(yv::kPointClass);
  Dxf_Drawing_NGA();
  const int holder = Dxf_Attribute_Holder.point;
  ASSERT_GT(holder, 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(holder, x, y, z);
  EXPECT_EQ(x, -7779000.0);
  EXPECT_EQ(y, -1e19);
  // A second item reuses it.
  Dxf_Drawing_NGA();
  EXPECT_EQ(Dxf_Attribute_Holder.point, holder);
  Dxf_Drop_Drawing_NGA();
  EXPECT_EQ(Dxf_Attribute_Holder.point, 0);
  // Back to the old count, which also shows that the second Dxf_Drawing_NGA made no further point.
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), before);
  Dxf_Drop_Drawing_NGA();  // nothing left to drop
  EXPECT_EQ(Dxf_Attribute_Holder.point, 0);
}

// Folders go, with either kind of slash, the name is put in capitals and cut to 8 characters, and
// .YVA is added. A final .dwg or .dxf is dropped, but .tx stays: "short.tx" gives SHORT.TX,
// exactly 8 characters. In "Ab.c.dwg" only the last part goes, and an empty import name leaves
// just .YVA.
TEST(DxfNgaFileName, TheControlFileIsNamedAfterTheImport) {
  struct Case {
    const char* import;
    const char* name;
  } cases[] = {
      {"SITEPLAN_2019.DWG", "SITEPLAN.YVA"}, {"/home/u/plans/site.dxf", "SITE.YVA"},
      {"C:\\PLANS\\Ab.c.dwg", "AB.C.YVA"},   {"noextension", "NOEXTENS.YVA"},
      {"short.tx", "SHORT.TX.YVA"},          {"", ".YVA"},
  };
  for (const Case& c : cases) EXPECT_EQ(yv::ngaFileName(c.import), c.name) << c.import;
}

}  // namespace
