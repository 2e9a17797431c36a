#pragma once
// Dimensions drawn with a small stroke font holding the digits and marks:
// the settings of a new drawing, and dimensions placed from them.
#include <string>
#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/records.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"
#include "symbols/setting_resets.h"
#include "symbols/tests/dimension_placing.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/text_settings.h"

class DimensionFixture : public strokefont::StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    for (char c : std::string("0123456789.R%cdp"))
      strokefont::addCharacter(c, {strokefont::word(0, 0), strokefont::word(0, 30)}, 30);
    Text_Settings.fontNumber = 1;
    Text_Settings.fileLoaded = 1;
    Reset_Dimension_Settings();
    Dimension_Settings.extensionCode = Extension_Code_Of(Dimension_Defaults.extensionValue);
  }
  // A dimension of the current settings over the points, at the position.
  int place(int kind, const std::vector<int>& points, int position, int direction = 3010000) {
    return dimtest::placeDimension(kind, points, position, direction, direction);
  }
  static double extent(int n, int i) {
    Load_Dimension(n);
    return Current.dimension.rec.dbl(yv::dimension::kExtents + 2 * i);
  }
};
