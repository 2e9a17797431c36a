#pragma once
// Polylines put into the vertex array by hand, as the polyline readers
// leave them, for the segment accessors.
#include <gtest/gtest.h>

#include <vector>

#include "exchange/hatch_boundary.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/polyline_state.h"
#include "exchange/tests/exchange_fixture.h"
#include "files/tests/cleared_drawing.h"

namespace yv::test {

class SegmentTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    keptSettings = Dxf_Import_Settings;
    // Outlines store points and circles: a new drawing takes them.
    clearDrawingForFiles();
    rdwg_curve_state_reset();
    Rdwg_Outputs = {};
    Rdwg_Entity_Words = {};
    Rdwg_Resolved = {};
    Rdwg_Current_Item = {};
    Rdwg_Hatch = {};
  }
  void TearDown() override {
    rdwg_curve_state_reset();
    Rdwg_Outputs = {};
    Rdwg_Hatch = {};
    Rdwg_Current_Item = {};
    Rdwg_Resolved = {};
    Rdwg_Entity_Words = {};
    Dxf_Import_Settings = keptSettings;
    ExchangeTest::TearDown();
  }
  Dxf_Import_Settings_Record keptSettings;
  // The vertices as the array holds them (a closed polyline ends with the
  // copy of its first vertex), the segment position at 0.
  static void setVertices(const std::vector<Rdwg_Vertex>& vertices) {
    Rdwg_Vertices.entries = vertices;
    Rdwg_Vertices.count = static_cast<int>(vertices.size());
    Rdwg_Polyline.segmentPosition = 0;
  }
  static void constantWidth(double width) {
    Rdwg_Polyline.constantWidth = 1;
    Rdwg_Polyline.tapering = 0;
    Rdwg_Current_Item.base[3] = width;
  }
};

}  // namespace yv::test
