// An entity's line type by its line-type record: entities one after the
// other on the same record, on another one and on a record the drawing
// lacks each get their own record's code.
#include <gtest/gtest.h>

#include <string>

#include "exchange/import_ltypes.h"
#include "exchange/tests/reader_fixture.h"
#include "graphics/line_type_table.h"

namespace {

using yv::test::groups;

class EntityLineType : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
  }
  void TearDown() override {
    rdwg_ltype_reset();
    ReaderTest::TearDown();
  }
  static std::string lineType(const char* handle, const char* name, double dash) {
    return groups({{0, "LTYPE"},
                   {5, handle},
                   {2, name},
                   {70, "0"},
                   {3, ""},
                   {72, "65"},
                   {73, "2"},
                   {40, std::to_string(2 * dash)},
                   {49, std::to_string(dash)},
                   {49, std::to_string(-dash)}});
  }
  // The code of an entity whose header names the record (0 none).
  static int codeOfEntityOn(adHandle record) {
    dwg_kit_records()->entityHeader.entltypeobjhandle = record;
    std::string name;
    return rdwg_ltype_code(name);
  }
};

TEST_F(EntityLineType, EachEntityGetsItsOwnRecordsCode) {
  std::string text = groups({{0, "SECTION"},
                             {2, "HEADER"},
                             {9, "$ACADVER"},
                             {1, "AC1009"},
                             {0, "ENDSEC"},
                             {0, "SECTION"},
                             {2, "TABLES"},
                             {0, "TABLE"},
                             {2, "LTYPE"},
                             {70, "2"}});
  text += lineType("A1", "DASHED", 0.5) + lineType("A2", "HIDDEN", 0.25);
  text += groups(
      {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}, {0, "EOF"}});
  open(text);
  rdwg_import_ltypes();
  const int dashed = Find_Line_Type_By_Name("DASHED", 1);
  const int hidden = Find_Line_Type_By_Name("HIDDEN", 1);
  ASSERT_GT(dashed, 0);
  ASSERT_GT(hidden, 0);
  ASSERT_NE(dashed, hidden);
  const adHandle a = adHandleFromHex("A1"), b = adHandleFromHex("A2"),
                 missing = adHandleFromHex("FF");
  const struct {
    adHandle record;
    int code;
  } entities[] = {{a, dashed},  {a, dashed},  {b, hidden}, {b, hidden},
                  {missing, 0}, {missing, 0}, {a, dashed}, {missing, 0}};
  for (const auto& e : entities) EXPECT_EQ(codeOfEntityOn(e.record), e.code) << e.record;
}

}  // namespace
