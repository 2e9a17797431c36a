// Curves and planes written as compound-symbol records: the curve's point
// count before its points, a plane's outline between its start and end
// records, and the polygon fill codes of the text lines.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/units.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_outlines.h"
#include "symbols/symbol_capture.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/work_folder.h"

using namespace yv::test;

namespace {

class OutlineRecords : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    folder_.open("yvoutrec");
    Definition_Export = Definition_Export_Record{};
    Definition_Export.unit = yv::kCompoundUnit;
    Definition_Export.mode = 2;
    int error = 1;
    Open_Unit_Checked(yv::kCompoundUnit, folder_.path("SUPERSYM.SUP"), "UNFORMATTED", "REPLACE", "",
                      "", error);
    ASSERT_EQ(error, 0);
    CKWRLS(2, -999, 0, 0);
  }
  void TearDown() override {
    Close_Unit(yv::kCompoundUnit);
    Definition_Export = Definition_Export_Record{};
    folder_.close();
  }
  // The records written: the first word of each, and each point's offsets.
  std::vector<std::vector<int>> records() {
    Close_Unit(yv::kCompoundUnit);
    int error = 1;
    Open_Unit_Checked(yv::kCompoundUnit, folder_.path("SUPERSYM.SUP"), "UNFORMATTED", "OLD", "", "",
                      error);
    EXPECT_EQ(error, 0);
    std::vector<std::vector<int>> out;
    for (;;) {
      std::vector<int> words(64, 0);
      int bytes = 0, status = 0;
      Unit_Read_Record(yv::kCompoundUnit, words.data(), 256, bytes, status);
      if (status != 0) break;
      words.resize(static_cast<std::size_t>(bytes / 4));
      out.push_back(words);
    }
    return out;
  }
  static std::vector<int> firstWords(const std::vector<std::vector<int>>& r) {
    std::vector<int> out;
    for (const auto& record : r) out.push_back(record.empty() ? 0 : record[0]);
    return out;
  }
  static double real(const std::vector<int>& r, std::size_t at) {
    double v = 0.0;
    std::memcpy(&v, &r[at], sizeof v);
    return v;
  }
  Work_Folder folder_;
};

TEST_F(OutlineRecords, ACurveGivesItsPointCountThenItsPoints) {
  const int n = makeCurve({makePoint(1, 1), makePoint(5, 1), makePoint(5, 6)});
  Write_Definition_Entity(2, yv::kCurveClass, n);
  const auto r = records();
  // The attribute changes, the curve record, three point records.
  ASSERT_EQ(firstWords(r), (std::vector<int>{8, 6, 12, 16, 16, 16}));
  EXPECT_EQ(r[2][1], 3);
  EXPECT_DOUBLE_EQ(real(r[5], 2), 5.0);
  EXPECT_DOUBLE_EQ(real(r[5], 4), 6.0);
}

TEST_F(OutlineRecords, APlaneGivesItsOutlineBetweenStartAndEnd) {
  const int a = makePoint(1, 1), b = makePoint(4, 1), c = makePoint(4, 4);
  const int n = makePlane({a, b, c});
  Load_Plane(n);
  Current.plane.rec.w[yv::plane::kKindHatch] = yv::packHalves(3, 0);
  Put_Plane(n);
  Write_Definition_Entity(2, yv::kPlaneClass, n);
  const auto r = records();
  // Line style, the fill, the start, a move, three draws (closed), the end.
  ASSERT_EQ(firstWords(r), (std::vector<int>{8, 7, 9, 5, 4, 4, 4, 10}));
  EXPECT_EQ(r[1], (std::vector<int>{7, 3}));
  EXPECT_EQ(r[2][2], yv::packHalves(3, 0));
  EXPECT_EQ(r[7], (std::vector<int>{10, 32000, 32000}));
  EXPECT_DOUBLE_EQ(real(r[6], 2), 1.0);
  EXPECT_DOUBLE_EQ(real(r[6], 4), 1.0);
}

TEST_F(OutlineRecords, FillCodesAreOutlinesOrTheNegatedPattern) {
  const struct {
    int kindWord, code;
  } cases[] = {
      {yv::plane::kPlain, 1},
      {yv::packHalves(0, 5), 1},     // hatched only
      {yv::packHalves(7, 0), -7},    // filled with pattern 7
      {yv::packHalves(1200, 0), 1},  // a fill of symbols draws no polygon
      {-905, 1},                     // a compound entity
  };
  for (const auto& c : cases) EXPECT_EQ(yv::definitionFillCode(c.kindWord), c.code) << c.kindWord;
}

}  // namespace
