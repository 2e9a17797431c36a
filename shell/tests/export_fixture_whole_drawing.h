#pragma once
// The whole drawing the export runs write, beside the plain fixture of
// export_fixture_drawing.h (built first, on WALLS and HIDDEN):
// - on TEXTS: a text in ASCIISYM (font 1, given the style ROMANS by
//   [MapSymbolsOut]), one in ARROWS (font 2, no style: its characters
//   become blocks) and one in HELVET (font 3, drawn in the TrueType face
//   Arial of TTF.INI);
// - on REFS: a reference to the part file DOOR.DF3 (four lines) with two
//   attributes, and two references to GROUND of PLANS.DTA (the house front,
//   five lines), the second clipped by its frame;
// - on PLANES: a solid-filled plane with a square hole and a hatched plane;
// - on SOLIDS: a cuboid; on SURFACE: a bicubic Bezier patch;
// - on DIMS: a running (chained) linear dimension over three points, an
//   angular and a radius dimension, all with filled arrows.
// The referenced drawings are written first by the program's own writers
// (saveReferencedDrawings), into the folder the references name.
#include <cmath>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "display/tests/compound_scene.h"
#include "files/tests/file_group_call.h"
#include "graphics/attribute_words.h"
#include "gui/dialog_script.h"
#include "shell/tests/export_fixture_drawing.h"
#include "console/drawing_counts.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_record_store.h"
#include "symbols/tests/dimension_placing.h"

namespace frametest {

inline constexpr const char* kTextsLayer = "TEXTS";
inline constexpr const char* kRefsLayer = "REFS";
inline constexpr const char* kPlanesLayer = "PLANES";
inline constexpr const char* kSolidsLayer = "SOLIDS";
inline constexpr const char* kSurfaceLayer = "SURFACE";
inline constexpr const char* kDimsLayer = "DIMS";

// The [MapSymbolsOut] line of the work folder's dxf.ini that maps font 1.
inline constexpr const char* kMappedFontLine = "ASCIISYM=ROMANS,romans.shx,0";
inline constexpr int kDoorLines = 4, kGroundLines = 5;

// Where the referenced drawings are: the part file and the store.
inline std::string doorPartFile(const std::string& folder) { return folder + "/DOOR.DF3"; }
inline std::string plansStore(const std::string& folder) { return folder + "/PLANS.DTA"; }

// The drawing saved as the entry `name` of a new store through File item 2
// (Save As > Sub-Drawing), its prompts answered as a user answers them; the
// save's status.
inline int saveAsSubDrawingOfNewStore(const std::string& store, const char* name) {
  constexpr int kSaveItem = 2, kSubDrawingPreset = 2;
  yv::test::answerInDialog(store);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog(name);
  const int status = yv::test::callFileGroup(1, kSaveItem, 1, kSubDrawingPreset);
  yv::test::dropMenuPreset();
  return status;
}

// The door (four lines) saved as a part file through File item 5 (the
// drawing as a .DF3 file), then the house front (five lines) as GROUND of
// the new store PLANS.DTA through File item 2 (Save As > Sub-Drawing), the
// prompts answered as a user answers them. The drawing is cleared after
// each; false when a save failed.
inline bool saveReferencedDrawings(const std::string& folder) {
  constexpr int kPartFileItem = 5;
  exportFixtureLine(0, 0, 10, 0);
  exportFixtureLine(10, 0, 10, 20);
  exportFixtureLine(10, 20, 0, 20);
  exportFixtureLine(0, 20, 0, 0);
  yv::test::answerInDialog(doorPartFile(folder));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
  const int door = yv::test::callFileGroup(1, kPartFileItem, 1, yv::test::kNoPreset);
  yv::test::dropMenuPreset();
  Clear_Drawing(yv::clear::kFull);
  exportFixtureLine(0, 0, 100, 0);
  exportFixtureLine(100, 0, 100, 50);
  exportFixtureLine(100, 50, 50, 80);
  exportFixtureLine(50, 80, 0, 50);
  exportFixtureLine(0, 50, 0, 0);
  const int ground = saveAsSubDrawingOfNewStore(plansStore(folder), "GROUND");
  Clear_Drawing(yv::clear::kFull);
  return door == 0 && ground == 0;
}

// A text or reference symbol of the current layer through the program's
// symbol writer; its number.
inline int wholeFixtureSymbol(const std::string& text, double x, double y, double height,
                              int code) {
  int n = 0;
  Store_Symbol_Record(n, text, x, y, 0.0, 1.0, height, 1.0, 0.0, 0.0, 0.0, -1, code, 1, 0);
  return n;
}

// A reference symbol as the placement command stores it: the style word's
// high half is the placement's option word (none here), not the pen's
// auxiliary code.
inline int wholeFixtureReference(const std::string& text, double x, double y, double height) {
  constexpr int kReferenceCode = 998;
  const int n = wholeFixtureSymbol(text, x, y, height, kReferenceCode);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kStyle] &= 0xffff;
  Put_Symbol(n);
  return n;
}

// A plane of the layer whose outline chain holds the words (0 ends it).
inline int wholeFixturePlane(const std::vector<int>& words, int layer, int fill, int hatch) {
  int codeWord = 0;
  Join_Halves(codeWord, fill, hatch);
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Current.plane.rec.w[yv::plane::kStyle] = 4;
  Current.plane.rec.w[yv::plane::kLayer] = layer;
  Current.plane.rec.w[yv::plane::kKindHatch] = codeWord;
  Current.plane.rec.setDbl(yv::plane::kFactor, 2.0);
  Put_Plane(n);
  int node = n + Chains.planeOffset;
  for (int w : words) Append_Chain_Word(w, node);
  Append_Chain_Word(0, node);
  return n;
}

inline std::vector<int> wholeFixtureBox(double x0, double y0, double x1, double y1) {
  namespace t = yv::test;
  const int a = t::makePoint(x0, y0);
  return {a, t::makePoint(x1, y0), t::makePoint(x1, y1), t::makePoint(x0, y1), a};
}

inline void moveToLayer(int plane, int layer) {
  Load_Plane(plane);
  Current.plane.rec.w[yv::plane::kLayer] = layer;
  Put_Plane(plane);
}

inline void addWholeFixtureTexts(int layer) {
  Set_Current_Layer(layer);
  const char* fonts[] = {"ARROWS", "HELVET"};
  for (int k = 0; k < 2; ++k)
    Symbol_File_Table.names[k + 2] = yv::fixedField(fonts[k], yv::names::kNameChars);
  Symbol_File_Table.count = 3;
  wholeFixtureSymbol("PLAN", 0, 150, 5, 1 << 16);
  wholeFixtureSymbol("!!\"", 40, 150, 5, 2 << 16);  // two characters, one twice
  wholeFixtureSymbol("Helvet", 70, 150, 5, 3 << 16);
}

inline void addWholeFixtureReferences(int layer, const std::string& folder) {
  Set_Current_Layer(layer);
  const std::string store = folder + "/PLANS|GROUND";
  const int door = wholeFixtureReference(folder + "/DOOR|", 120, 0, 1);
  Put_NGA(yv::kSymbolClass, door, 5, "PUMP", 4);
  Put_NGA(yv::kSymbolClass, door, 7, "42", 2);
  wholeFixtureReference(store, 150, 0, 0.5);
  const int clipped = wholeFixtureReference(store, 150, 60, 0.5);
  Load_Symbol(clipped);
  // Clipped by its frame (x1, x2, y1, y2 from word 30): the house's left half.
  constexpr int kFrameWord = yv::symbol::kKindWords;
  Current.symbol.rec.w[yv::symbol::kTie2] = yv::symbol::kClipRectangle;
  const double frame[4] = {150, 200, 60, 100};
  for (int k = 0; k < 4; ++k) Current.symbol.rec.setDbl(kFrameWord + 2 * k, frame[k]);
  Put_Symbol(clipped);
}

inline void addWholeFixturePlanes(int planes, int solids, int surface) {
  namespace t = yv::test;
  // Filled, with a hole: the outer loop, a jump, the hole the other way round.
  std::vector<int> words = wholeFixtureBox(0, 200, 60, 250);
  const std::vector<int> hole = wholeFixtureBox(20, 215, 40, 235);
  words.push_back(-hole.front());  // a jump to the hole's first vertex
  words.push_back(-32000);
  for (auto it = hole.rbegin(); it != hole.rend(); ++it) words.push_back(*it);
  wholeFixturePlane(words, planes, 1, 0);
  // Hatched: two lines at 45 degrees (hatch 1 + 40 x 2).
  wholeFixturePlane(wholeFixtureBox(80, 200, 140, 250), planes, 0, 1 + 40 * 2);
  moveToLayer(t::addCompoundSolid(71, {160, 200, 60}), solids);
  // A bicubic patch (kind 61): a 4 x 4 net bulging up in its middle.
  std::vector<int> net;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      net.push_back(t::makePoint(240 + 20 * j, 200 + 20 * i, (i % 3 != 0 && j % 3 != 0) ? 20 : 0));
  moveToLayer(t::makeCompound(61, net), surface);
}

// The dimension settings the fixture's dimensions are placed with: the
// default extension lines, filled arrows of size 6 and texts 6 high.
inline void fixtureDimensionSettings() {
  Dimension_Settings_Record& s = Dimension_Settings;
  s.extensionCode = Extension_Code_Of(Dimension_Defaults.extensionValue);
  s.startTerminator = s.endTerminator = s.terminatorKind = 3;
  s.startSize = s.endSize = s.terminatorSize = 6;
  s.heightCode = s.signedHeightCode = 600;  // hundredths
}

// The dimension on the layer (the placing takes the dimensions' own layer
// setting).
inline int onDimensionLayer(int n, int layer) {
  Load_Dimension(n);
  Set_Layer_Field(Current.dimension.rec.w[yv::dimension::kLayer], layer);
  Put_Dimension(n);
  return n;
}

inline void addWholeFixtureDimensions(int layer) {
  namespace dk = yv::dimension_kind;
  namespace code = yv::dimension_code;
  using yv::test::makePoint;
  Set_Current_Layer(layer);
  fixtureDimensionSettings();
  onDimensionLayer(dimtest::placeDimension(
                       dk::kRunning, {makePoint(0, 300), makePoint(50, 300), makePoint(110, 300)},
                       makePoint(0, 320), code::kAngleBase, code::kAngleBase),
                   layer);
  const int vertex = makePoint(150, 300);
  onDimensionLayer(
      dimtest::placeDimension(dk::kAngular, {makePoint(220, 300), vertex, makePoint(150, 370)},
                              makePoint(200, 350), 0, 0),
      layer);
  const int circle = yv::test::makeCircle(makePoint(300, 330), makePoint(330, 330));
  Load_Circle(circle);
  Current.circle.rec.w[yv::circle::kLayer] = layer;
  Put_Circle(circle);
  const int radius = onDimensionLayer(
      dimtest::placeDimension(dk::kRadius, {}, makePoint(340, 360), circle, 0), layer);
  Load_Dimension(radius);
  Current.dimension.rec.w[yv::dimension::kFurtherCount] = code::kRadiusLines + code::kMarkInFront;
  Current.dimension.rec.w[yv::dimension::kReference2] = code::kAlongRadius;
  Put_Dimension(radius);
}

// The whole drawing, with the referenced drawings already saved in folder.
inline void buildWholeDrawingFixture(const std::string& folder) {
  buildExportFixture();
  const int texts = exportFixtureLayer(kTextsLayer, 1, 1);
  const int refs = exportFixtureLayer(kRefsLayer, 2, 1);
  const int planes = exportFixtureLayer(kPlanesLayer, 4, 1);
  const int solids = exportFixtureLayer(kSolidsLayer, 6, 1);
  const int surface = exportFixtureLayer(kSurfaceLayer, 6, 1);
  const int dims = exportFixtureLayer(kDimsLayer, 1, 1);
  addWholeFixtureTexts(texts);
  addWholeFixtureReferences(refs, folder);
  addWholeFixturePlanes(planes, solids, surface);
  addWholeFixtureDimensions(dims);
  Set_Current_Layer(texts);
}

// The drawing the desktop road saves as DXF (ROAD of desktop/tests/data/
// ROAD.DTA): on layer ROAD a text in HELVET (font 2, its TrueType face), a
// filled plane and a dimension of its bottom edge.
inline void buildRoadDrawing() {
  namespace code = yv::dimension_code;
  using yv::test::makePoint;
  const int layer = exportFixtureLayer("ROAD", 3, 1);
  Set_Current_Layer(layer);
  Symbol_File_Table.names[2] = yv::fixedField("HELVET", yv::names::kNameChars);
  Symbol_File_Table.count = 2;
  wholeFixtureSymbol("ROAD", 0, 60, 5, 2 << 16);
  wholeFixturePlane(wholeFixtureBox(0, 0, 60, 40), layer, 1, 0);
  fixtureDimensionSettings();
  onDimensionLayer(
      dimtest::placeDimension(yv::dimension_kind::kSingle, {makePoint(0, 0), makePoint(60, 0)},
                              makePoint(30, -15), code::kAngleBase, code::kAngleBase),
      layer);
}

// The drawing's highest number of every entity class, "1:n;2:n;...".
inline std::string wholeDrawingCounts() {
  std::string counts;
  for (int cls = 1; cls <= yv::kClassCount; ++cls)
    counts += std::to_string(cls) + ":" + std::to_string(Drawing_Counts.highest(cls)) + ";";
  return counts;
}

}  // namespace frametest
