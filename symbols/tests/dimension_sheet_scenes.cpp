/*
 * Builds a drawing of linear, circle, angular, plane and bearing dimensions in memory and draws it
 * in two passes. The building routine clears the shared state, loads the font, fills the settings
 * and then runs the rows, which place dimensions from those settings. A row that needs a special
 * setting changes it for one dimension and puts it back, since the next one reads the same record.
 * The last row keeps its dimension's number, and the drawing routine splits its passes there, so
 * the sheet has to be built before it is drawn and that row has to stay last.
 */
#include "symbols/tests/dimension_sheet_scenes.h"

#include <string>
#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "geometry/drawing_scale.h"
#include "display/dimension_ranges.h"
#include "display/draw_switches.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/kernel_view.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_numbers.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/dimension_placing.h"
#include "symbols/text_settings.h"

namespace dimsheet {

namespace {

namespace dk = yv::dimension_kind;
namespace code = yv::dimension_code;
using yv::test::makePoint;

constexpr int kHorizontal = code::kAngleBase;
constexpr int kTextHeight = 1000;  // hundredths: 10 world units
constexpr int kTerminatorSize = 3;
constexpr int kFeetAndInches = 5;  // the drawing unit whose lengths read 12' 6"

// The dimension drawn in feet and inches, the last of the sheet.
int feetAndInches = 0;

// A dimension of the current settings over the points, at the position;
// word 3 the direction or the entity measured.
int place(int kind, const std::vector<int>& points, int position, int word3) {
  // Word 13 repeats the direction for the linear kinds. For the others word 3 is an entity number
  // or 0, and word 13 is 0.
  return dimtest::placeDimension(kind, points, position, word3,
                                 kind <= dk::kLastLinear ? word3 : 0);
}

// A kind-8 dimension of the circle with its radius/diameter code.
void onCircle(int circle, int radiusCode, int position) {
  // Placed without points, the record has a count of 0 in the word that holds the radius code for
  // this kind. The code is therefore written after placing, and the record put once more.
  const int n = place(dk::kRadius, {}, position, circle);
  Load_Dimension(n);
  Current.dimension.rec.w[yv::dimension::kFurtherCount] = radiusCode;
  Current.dimension.rec.w[yv::dimension::kReference2] = code::kAlongRadius;
  Put_Dimension(n);
}

// The circle is made from its centre and a point at distance r to the right, so each call adds two
// points to the drawing.
int circle(double x, double y, double r) {
  return yv::test::makeCircle(makePoint(x, y), makePoint(x + r, y));
}

void linearRow() {
  place(dk::kSingle, {makePoint(20, 380), makePoint(140, 380)}, makePoint(80, 400), kHorizontal);
  place(dk::kStandard, {makePoint(180, 380), makePoint(240, 380), makePoint(320, 380)},
        makePoint(250, 402), kHorizontal);
  place(dk::kExternal, {makePoint(360, 380), makePoint(380, 380)}, makePoint(370, 402),
        kHorizontal);
  Dimension_Settings_Record& s = Dimension_Settings;
  // Unequal deviations, 0.2 and 0.1, apply to the next dimension alone; mode and values are both
  // set back after it.
  s.toleranceMode = yv::dimension_text::kDeviations;
  s.tolerance[0] = 0.2;
  s.tolerance[1] = 0.1;
  place(dk::kSingle, {makePoint(440, 360), makePoint(600, 360)}, makePoint(520, 376), kHorizontal);
  s.toleranceMode = 0;
  s.tolerance[0] = s.tolerance[1] = 0.0;
}

void chainRow() {
  // The multiple kind takes a second point from the settings, here 40 units above its position. It
  // is set back to 0 so that the running dimension does not take it over.
  Dimension_Settings.secondPoint = makePoint(20, 340);
  place(dk::kMultiple, {makePoint(20, 280), makePoint(70, 280), makePoint(130, 280)},
        makePoint(20, 300), kHorizontal);
  Dimension_Settings.secondPoint = 0;
  place(dk::kRunning, {makePoint(180, 280), makePoint(230, 280), makePoint(300, 280)},
        makePoint(180, 305), kHorizontal);
  Dimension_Settings_Record& s = Dimension_Settings;
  // The sign is a flag and the size is the scale, so the measured value stays 130.
  s.measurementScale = -1.0;  // the line broken at its text
  place(dk::kSingle, {makePoint(340, 280), makePoint(470, 280)}, makePoint(400, 310), kHorizontal);
  s.measurementScale = 1.0;
  s.inLineText = 1;
  place(dk::kSingle, {makePoint(500, 280), makePoint(620, 280)}, makePoint(560, 310), kHorizontal);
  s.inLineText = 0;
}

void circleRow() {
  // The vertex goes between the two arm points in the list; the arms run right and up, which makes
  // 90 degrees.
  const int v = makePoint(20, 170);
  place(dk::kAngular, {makePoint(120, 170), v, makePoint(20, 250)}, makePoint(90, 230), 0);
  // The radius codes are sums of a basic form and additions, such as the diameter or the mark in
  // front.
  onCircle(circle(210, 200, 40), code::kRadiusLines + code::kMarkInFront, makePoint(280, 250));
  onCircle(circle(370, 200, 35), code::kRadiusLines + code::kDiameter + code::kMarkInFront,
           makePoint(420, 150));
  onCircle(circle(530, 200, 35), code::kArcLength, makePoint(590, 250));
}

void planeRow() {
  // Each outline ends with its first point again to close it. The rectangle is 120 by 80, an area
  // of 9600; the triangle has sides of 120, 100 and 100, a perimeter of 320.
  const int a = makePoint(20, 30), b = makePoint(140, 30), c = makePoint(140, 110),
            d = makePoint(20, 110);
  place(dk::kArea, {}, makePoint(80, 70), yv::test::makePlane({a, b, c, d, a}));
  const int e = makePoint(180, 30), f = makePoint(300, 30), g = makePoint(240, 110);
  place(dk::kPerimeter, {}, makePoint(240, 55), yv::test::makePlane({e, f, g, e}));
  const int line = yv::test::makeLine(makePoint(380, 30), makePoint(460, 110));
  // A bearing is placed with position 0, so this code, not a text point, tells how its text is
  // placed.
  Dimension_Settings.secondPoint = code::kBearingBase + 1;
  place(dk::kBearing, {}, 0, line);
  Dimension_Settings.secondPoint = 0;
  // An angle whose arc is broken at its text.
  Dimension_Settings.measurementScale = -1.0;
  place(dk::kAngular, {makePoint(620, 20), makePoint(510, 20), makePoint(510, 130)},
        makePoint(585, 95), 0);
  Dimension_Settings.measurementScale = 1.0;
}

// 150 units, twelve feet and six inches.
void feetAndInchesRow() {
  // The number is kept for the drawing routine, which treats this dimension apart from the others.
  feetAndInches = place(dk::kSingle, {makePoint(160, 125), makePoint(310, 125)},
                        makePoint(235, 140), kHorizontal);
}

}  // namespace

void buildSheet() {
  // Clearing comes first, so that numbers start afresh and the first dimension placed is number 1,
  // where the drawing pass begins.
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(kWidth, kHeight);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
  yv::resetPenTables();
  for (int& state : Layer_Table.state) state = 1;
  // The name has to stand in entry 1 before the file name is formed from that entry and the font
  // loaded.
  Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
  Symbol_File_Table.count = 1;
  Text_Settings.fontNumber = 1;
  std::string name;
  Symbol_File_Name(1, name);
  int failed = 0, fontNumber = 0;
  Load_Symbol_File(name, 0, failed, fontNumber);
  // The flag follows the result of the load, so a font that failed to load is not marked as
  // present.
  Text_Settings.fileLoaded = failed == 0 ? 1 : 0;
  Reset_Dimension_Settings();
  Dimension_Settings_Record& s = Dimension_Settings;
  // The reset leaves a provisional extension code. These dimensions are stored directly, so the
  // code is worked out here from the default value.
  s.extensionCode = Extension_Code_Of(Dimension_Defaults.extensionValue);
  // The height is held twice, plain and signed, and both have to agree.
  s.heightCode = s.signedHeightCode = kTextHeight;
  s.startSize = s.endSize = s.terminatorSize = kTerminatorSize;
  linearRow();
  chainRow();
  circleRow();
  planeRow();
  feetAndInchesRow();
}

void drawSheet() {
  int status = 0;
  // The numbers run without gaps from 1, so this range takes in each dimension but the last.
  Draw_Dimension(1, feetAndInches - 1, status);
  // The unit is the drawing's: the last dimension is drawn as in a drawing
  // kept in feet and inches, the others in the unit of a new drawing.
  const int unit = Drawing_Scale_Common.unitIndex;
  // The unit is shared state read while the text is formatted. It is changed for one dimension and
  // put back, so that a second call draws the same sheet.
  Drawing_Scale_Common.unitIndex = kFeetAndInches;
  Draw_Dimension(feetAndInches, feetAndInches, status);
  Drawing_Scale_Common.unitIndex = unit;
  // Sends out the polyline still being gathered, so that the last strokes are on the window before
  // it is compared.
  flush_polyline();
}

}  // namespace dimsheet
