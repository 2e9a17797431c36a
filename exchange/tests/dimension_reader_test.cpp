// The DIMENSION reader on small hand-written drawings: what it makes of
// the kinds and of dimensions whose block is missing, unnamed or empty, an
// undefined type, and texts far longer than the record keeps; each bad one
// is passed over and the reading goes on. (An empty block is known empty
// once the engine has read it: the whole imports test that one.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/dimension_reader.h"
#include "exchange/dimension_styles.h"
#include "exchange/import_settings.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::groups;
namespace dr = yv::dimension_read;

// A DIMENSION of the type naming block (none when empty), text given.
std::string dimension(const std::string& block, int type, const std::string& text = {}) {
  std::string out = groups({{0, "DIMENSION"}, {8, "0"}});
  if (!block.empty()) out += groups({{2, block}});
  out += groups({{10, "0"}, {20, "3"}, {30, "0"}, {11, "5"}, {21, "4"}, {31, "0"}});
  if (!text.empty()) out += groups({{1, text}});
  out += groups({{70, std::to_string(type)},
                 {13, "0"},
                 {23, "0"},
                 {33, "0"},
                 {14, "10"},
                 {24, "0"},
                 {34, "0"}});
  return out;
}
const std::string kLine =
    groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});

std::string block(const std::string& name, bool empty) {
  std::string out = groups(
      {{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {3, name}});
  if (!empty) out += kLine;
  return out + groups({{0, "ENDBLK"}, {8, "0"}});
}

class DimensionReader : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    saved_ = Dxf_Import_Settings;
    Dxf_Import_Settings.useDimBlocks = 0;
    Dxf_Import_Settings.chainLines = 0;
  }
  void TearDown() override {
    Dxf_Import_Settings = saved_;
    rdwg_dim_tables_free();
    ReaderTest::TearDown();
  }
  // The item codes of model space: the blocks' items left out.
  std::vector<int> modelItems(const std::string& entities) {
    open(yv::test::drawing(entities, block("*D1", false) + block("*D2", true)));
    int status = 0;
    rdwg_dim_tables_init(status);
    rdwg_read_dimstyles(status);
    // The model-space items are those after the last ENDBLK, the space
    // blocks' own BLOCK items left out.
    std::vector<int> codes;
    for (int code : items()) {
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      if (code == ITYPE_ENDBLK) codes.clear();
      if (code != ITYPE_BLOCK && code != ITYPE_ENDBLK) codes.push_back(code);
    }
    return codes;
  }
  Dxf_Import_Settings_Record saved_;
};

TEST_F(DimensionReader, KindsAreRebuiltOrShownAndBadOnesPassedOver) {
  const struct {
    const char* what;
    std::string entity;
    int code;  // 0: passed over
  } cases[] = {
      {"rotated", dimension("*D1", 0), ITYPE_DIMENSION},
      {"aligned", dimension("*D1", 1), ITYPE_DIMENSION},
      {"angular", dimension("*D1", 2), ITYPE_DIMENSION},
      {"diameter", dimension("*D1", 3), dr::kShowBlock},
      {"radius", dimension("*D1", 4), dr::kShowBlock},
      {"angular 3 points", dimension("*D1", 5), ITYPE_DIMENSION},
      {"ordinate", dimension("*D1", 6), dr::kShowBlock},
      {"undefined type", dimension("*D1", 7), dr::kShowBlock},
      {"flags above the type", dimension("*D1", 32 + 64 + 128), ITYPE_DIMENSION},
      {"no block", dimension("", 0), 0},
      {"unknown block", dimension("*D9", 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> expected;
    if (c.code != 0) expected.push_back(c.code);
    expected.push_back(ITYPE_LINE);
    EXPECT_EQ(modelItems(c.entity + kLine), expected);
    if (Dwg_Handle_Table.drawing) adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

TEST_F(DimensionReader, LongTextsAreCutWhereTheRecordsEnd) {
  const std::string prefix(300, 'p'), suffix(300, 's');
  std::vector<int> codes = modelItems(dimension("*D1", 0, prefix + "<>" + suffix));
  ASSERT_EQ(codes.size(), 1u);  // the dimension was handed over and converted
  std::string got1, got2;
  int n1 = 0, n2 = 0, replace = -1;
  rdwg_dim_text_parts(got1, n1, got2, n2, replace);
  // The override text is kept to 127 characters: all of it prefix.
  EXPECT_EQ(n1, 127);
  EXPECT_EQ(n2, 0);
  EXPECT_EQ(replace, 1);
}

}  // namespace
