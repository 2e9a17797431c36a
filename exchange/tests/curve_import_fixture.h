#pragma once
// Whole imports of the circle and curve converters' drawings
// (data/write_circles_fixture.py), each into a cleared drawing, and the
// circle and curve records they leave.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_names.h"
#include "exchange/tests/import_drawing_fixture.h"

namespace yv::test {

class CurveImportTest : public ImportDrawingTest {
 protected:
  // Imports the named fixture (copied into the test's folder) into a
  // cleared drawing, without a question; the import's status.
  int import(const std::string& name) {
    clearDrawingForFiles();
    yv::clearTextWindowLines();
    const std::filesystem::path to = importHome_->root() / name;
    std::filesystem::copy_file(std::filesystem::path(YV_TEST_DATA) / name, to,
                               std::filesystem::copy_options::overwrite_existing);
    Dxf_Import_Names.dxfName = to.string();
    int format = 0, picker = 0, status = -99;
    int options = dxf_option::kNameGiven | dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    return status;
  }
  // The circle records in use, in number order.
  static std::vector<int> circles() {
    std::vector<int> live;
    for (int n = 1; n <= highest(kCircleClass); ++n) {
      Load_Circle(n);
      if (Current.circle.rec.w[circle::kCentre] > 0) live.push_back(n);
    }
    return live;
  }
  // The curve records in use, in number order.
  static std::vector<int> curves() {
    std::vector<int> live;
    for (int n = 1; n <= highest(kCurveClass); ++n) {
      Load_Curve(n);
      if (Current.curve.rec.w[curve::kStyle] != curve::kFree) live.push_back(n);
    }
    return live;
  }
  static std::vector<int> curveChain(int n) { return chainWords(n + Chains.curveOffset); }
  static std::array<double, 6> circleExtents(int n) {
    Load_Circle(n);
    const Extents_Block b = Current.circle.rec.extents(circle::kExtents);
    return {b.v[0], b.v[1], b.v[2], b.v[3], b.v[4], b.v[5]};
  }
};

}  // namespace yv::test
