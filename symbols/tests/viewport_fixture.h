#pragma once
// A cleared drawing shown one pixel per world unit on the memory window of
// the display device, with reference symbols clipped to their rectangle or
// to a curve, and layers that their attributes switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/kernel_view.h"
#include "symbols/symbol_services.h"
#include "symbols/viewport_clip.h"

namespace viewporttest {

namespace sym = yv::symbol;

class ViewportTest : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    yv::test::onePixelPerUnitView(devicetest::kWidth, devicetest::kHeight);
    Viewport_Clip_State = Viewport_Clip_State_Record{};
    Viewport_Layer_Table = Viewport_Layer_Table_Record{};
    Reference_Symbol_State = Reference_Symbol_State_Record{};
    Session_Flags.viewportLayers = 1;
  }
  void TearDown() override {
    Viewport_Clip_State = Viewport_Clip_State_Record{};
    Viewport_Layer_Table = Viewport_Layer_Table_Record{};
    Reference_Symbol_State = Reference_Symbol_State_Record{};
    DeviceTest::TearDown();
  }
  // A reference symbol with the boundary word and clip words 30-37 {a, b,
  // c, d}; its extents words 48-55 hold 7, 6, 5, 4 to be seen kept.
  static int referenceSymbol(int boundary, double a, double b, double c, double d) {
    const int n = yv::test::makeSymbol(0, 0, 998);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.w[sym::kTie2] = boundary;
    const double clip[4] = {a, b, c, d}, kept[4] = {7, 6, 5, 4};
    for (int i = 0; i < 4; ++i) {
      r.setDbl(30 + 2 * i, clip[i]);
      r.setDbl(48 + 2 * i, kept[i]);
    }
    Put_Symbol(n);
    return n;
  }
  // A curve through the points, for a curve boundary.
  static int curveThrough(const std::vector<std::pair<double, double>>& points) {
    std::vector<int> words;
    for (const auto& [x, y] : points) words.push_back(yv::test::makePoint(x, y));
    return yv::test::makeCurve(words);
  }
  static double word(int n, int w) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(w);
  }
  static int layer(const std::string& name, int state) {
    std::string field = yv::fixedField(name, 32);
    Find_Or_Add_Layer(field, 1);
    const int n = Layer_Table.inHand;
    Set_Layer_State(n, state);
    return n;
  }
  // Attribute texts from code 31 on.
  static void attributes(int kind, int n, const std::vector<std::string>& texts) {
    int code = 31;
    for (const std::string& t : texts) Put_NGA(kind, n, code++, t, static_cast<int>(t.size()));
  }
  // The clip box on the window, client pixels; empty without a clip.
  static pl::Rect clipBox() {
    pl::Rect r;
    if (Viewport_Table.tempClipActive == 0) return r;
    pl::getClipBox(Device_State.outputDc, r);
    return r;
  }
};

}  // namespace viewporttest
