// Reference symbols drawn from drawings of a store: the content read,
// placed by the symbol, drawn and taken out again; missing sources; and
// drawings that show themselves, directly or through others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "attributes/session_flags.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/held_drawings.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "solids/facet_stores.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "display/tests/memory_display.h"
#include "files/drawing_entities.h"
#include "geometry/drawing_scale.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/interrupt_polling.h"
#include "solids/facet_pass.h"
#include "solids/facet_switches.h"
#include "symbols/explode_mode.h"
#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_record_store.h"
#include "symbols/symbol_services.h"
#include "base/units.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"

namespace {

namespace sym = yv::symbol;
using yv::test::drawing_fixture::DrawingChain;

constexpr int kReferenceCode = 998;

// What the entity passes inside instances saw.
struct Seen {
  int deepest = 0;          // most sources open at once
  int trueTypeInside = -1;  // the TrueType display flag while content was drawn
  int mostLines = 0;        // lines in the drawing while content was drawn
};
Seen& seen() {
  static Seen s;
  return s;
}
void notePass(int, int) {
  Seen& s = seen();
  s.deepest = std::max(s.deepest, yv::instance::openSources());
  if (Refsym_Level() != 0) {
    s.mostLines = std::max(s.mostLines, Drawing_Counts.highest(yv::kLineClass));
    s.trueTypeInside = Session_Flags.trueTypeDisplay;
  }
}

class ReferenceInstance : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    yv::test::startMemoryDisplay(200, 150);
    seen() = Seen{};
    yv::observeEntityPasses(notePass);
  }
  void TearDown() override {
    yv::observeEntityPasses(nullptr);
    if (Device_State.initialised != 0) closeg();
    DrawingChain::TearDown();
  }
  std::string text(const std::string& entry) const { return path("D") + "|" + entry; }
  // A line from (0, 0) to (10, 0) and one on to (10, 5).
  static void twoLines() {
    int st = 0;
    const int a = yv::drawing::newPointRecord(0, 0, 0, st);
    const int b = yv::drawing::newPointRecord(10, 0, 0, st);
    const int c = yv::drawing::newPointRecord(10, 5, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
    yv::drawing::newLineRecord(b, c, 1, 1, st);
  }
  static int reference(const std::string& t, double x, double y, double scale, double angle) {
    int n = 0;
    Store_Symbol_Record(n, t, x, y, 0, scale, scale, scale, angle, 0, 0, -1, kReferenceCode, -1, 0);
    return n;
  }
  static void draw(int n) { Draw_Symbol_Entity(n, 0); }
  static std::vector<double> extentsOf(int n) {
    Load_Symbol(n);
    std::vector<double> e;
    for (int i = 0; i < 6; ++i) e.push_back(Current.symbol.rec.dbl(sym::kExtents + 2 * i));
    return e;
  }
  static int linesNaming(const std::string& part) {
    int count = 0;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(part) != std::string::npos) ++count;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(part) != std::string::npos) ++count;
    return count;
  }
};

TEST_F(ReferenceInstance, TheContentIsPlacedDrawnAndTakenOutAgain) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 100, 50, 2.0, 90.0);
  ASSERT_GT(n, 0);
  const int lines = Drawing_Counts.highest(yv::kLineClass);
  const int points = Drawing_Counts.highest(yv::kPointClass);
  const int journalled = Journal.sequence;
  draw(n);
  EXPECT_EQ(Journal.sequence, journalled) << "the picture of an instance is not journalled";
  EXPECT_EQ(seen().mostLines, lines + 2) << "the content was drawn";
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), lines);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points);
  EXPECT_EQ(Refsym_Level(), 0);
  // (x, y) goes to (100 - 2y, 50 + 2x): x max, x min, y max, y min, z.
  const std::vector<double> e = extentsOf(n);
  const double expected[6] = {100, 90, 70, 50, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], expected[i], 1e-9) << i;
}

// While the model output runs, the instance's facets are framed by the
// group marks of the model files: the placement at the start, the end mark
// after the content; a DXF/DWG exchange that draws instances writes none.
// Entity 0 shows the drawing the text buffer names in the drawing's own
// coordinates, and leaves the symbol record in hand as it was.
TEST_F(ReferenceInstance, EntityZeroShowsTheNamedDrawingUnplaced) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 100, 50, 2.0, 90.0);
  draw(n);
  Load_Symbol(n);
  const Symbol_Record held = Current.symbol.rec;
  const int lines = Drawing_Counts.highest(yv::kLineClass);
  Text_Buffers.text.clear();
  Text_Buffers.text.set(text("ROOM"));
  int interrupt = 0, out = 0, status = -1;
  Draw_Symbol_Instance(0, 0, interrupt, out, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen().mostLines, lines + 2) << "the content was drawn";
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), lines);
  // Maxima then minima of x, y, z: the lines as they stand in ROOM.
  const double* e = Instance_Draw_State.drawnExtents;
  const double expected[6] = {10, 5, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], expected[i], 1e-9) << i;
  for (int w = 0; w < sym::kWords; ++w) EXPECT_EQ(Current.symbol.rec.w[w], held.w[w]) << w;
  const std::vector<double> placed = extentsOf(n);
  const double kept[6] = {100, 90, 70, 50, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(placed[i], kept[i], 1e-9) << i;
}

TEST_F(ReferenceInstance, ModelOutputMarksTheInstanceAsOneGroup) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 100, 50, 2.0, 90.0);
  ASSERT_GT(n, 0);
  for (const int exchange : {0, 1}) {
    SCOPED_TRACE(exchange);
    int error = 0;
    Open_Unit_Checked(yv::model::kRecordUnit, path("STREAM.TMP"), "UNFORMATTED", "REPLACE", " ",
                      " ", error);
    ASSERT_EQ(error, 0);
    Model_Output_State.active = 1;
    Instance_Draw_State.importRunning = exchange;
    draw(n);
    Instance_Draw_State.importRunning = 0;
    Model_Output_State.active = 0;
    Rewind_Unit(yv::model::kRecordUnit);
    std::vector<Model_Group> groups;
    for (Model_Group g; Read_Model_Group(yv::model::kRecordUnit, g, 0);) groups.push_back(g);
    Close_Unit(yv::model::kRecordUnit);
    if (exchange != 0) {
      EXPECT_TRUE(groups.empty());
      continue;
    }
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].mark);
    EXPECT_EQ(groups[0].markMode, 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(groups[0].markTriples[0][k], 2.0);
    EXPECT_EQ(groups[0].markTriples[1][0], 100.0);
    EXPECT_EQ(groups[0].markTriples[1][1], 50.0);
    EXPECT_EQ(groups[0].markTriples[2][0], 90.0);
    EXPECT_TRUE(groups[1].mark);
    EXPECT_EQ(groups[1].markMode, 2);
  }
}

// In a facet pass the instance's content gives its faces: inside the model
// file's group in the symbol's own coordinates (the group's placement puts
// them in place), into the facet stores placed, as the hidden-line view
// takes them. The symbol's extents stay those of the placed content.
TEST_F(ReferenceInstance, AFacetPassTakesTheFacesOfTheContent) {
  int st = 0;
  const int a = yv::drawing::newPointRecord(0, 0, 0, st);
  const int b = yv::drawing::newPointRecord(10, 0, 0, st);
  const int c = yv::drawing::newPointRecord(0, 5, 0, st);
  ASSERT_GT(yv::test::makePlane({a, b, c, a}), 0);
  save("TRI", true);
  freshDrawing();
  const int n = reference(text("TRI"), 100, 50, 2.0, 90.0);
  draw(n);
  const std::vector<double> placed = extentsOf(n);
  Facet_Pass_State.running = 1;
  int error = 0;
  Open_Unit_Checked(yv::model::kRecordUnit, path("STREAM.TMP"), "UNFORMATTED", "REPLACE", " ", " ",
                    error);
  ASSERT_EQ(error, 0);
  Model_Output_State.active = 1;
  Release_Held_Drawing(0);
  draw(n);
  Model_Output_State.active = 0;
  Rewind_Unit(yv::model::kRecordUnit);
  std::vector<Model_Group> groups;
  for (Model_Group g; Read_Model_Group(yv::model::kRecordUnit, g, 0);) groups.push_back(g);
  Close_Unit(yv::model::kRecordUnit);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_TRUE(groups[0].mark);
  ASSERT_FALSE(groups[1].mark);
  ASSERT_EQ(groups[1].vertices, 3);
  EXPECT_EQ(groups[1].xyz, (std::vector<double>{0, 0, 0, 10, 0, 0, 0, 5, 0}));
  EXPECT_TRUE(groups[2].mark);
  EXPECT_EQ(extentsOf(n), placed);

  int status = 0;
  Create_Facet_Stores(status);
  Facet_Collection.mode = yv::facets::kCollectFacets;
  draw(n);
  Facet_Collection.mode = yv::facets::kCollectNothing;
  Facet_Pass_State.running = 0;
  ASSERT_EQ(Facet_Stores.facetCount, 2) << "one face stored";
  Free_Facet_Stores();
}

// A facet pass keeps vertex ids unique across instances: the points an
// instance read and took out again raise the point-number offset, only while
// the pass runs.
TEST_F(ReferenceInstance, AFacetPassCountsThePointsAnInstanceTookOut) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 100, 50, 2.0, 90.0);
  Facet_Collection.pointOffset = 0;
  Facet_Pass_State.running = 1;
  draw(n);
  Facet_Pass_State.running = 0;
  EXPECT_EQ(Facet_Collection.pointOffset, 3);
  Facet_Collection.pointOffset = 0;
}

TEST_F(ReferenceInstance, TheSecondDrawShowsTheSameWithoutChangingTheDrawing) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 0, 0, 1.0, 0.0);
  draw(n);
  const std::vector<double> first = extentsOf(n);
  draw(n);
  EXPECT_EQ(extentsOf(n), first);
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0);
}

// Every draw that reads the drawing again (the held copy released, as a
// placing does) leaves the chains as they were: the nodes of the points read
// are given back with them.
TEST_F(ReferenceInstance, DrawsThatReadAgainLeaveTheChainsAsTheyWere) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  twoLines();
  const int n = reference(text("ROOM"), 0, 0, 1.0, 0.0);
  const int nodes = Chains.nextNode;
  for (int i = 0; i < 3; ++i) {
    Release_Held_Drawing(0);
    draw(n);
    EXPECT_EQ(Chains.nextNode, nodes) << "draw " << i;
  }
  EXPECT_EQ(seen().mostLines, 4) << "the content was drawn";
}

TEST_F(ReferenceInstance, AMissingSourceDrawsNothing) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const std::string texts[] = {text("NOSUCH"), path("NOSTORE") + "|ROOM", "PLANS WITHOUT BAR",
                               path("NOPART") + "|"};
  for (const std::string& t : texts) {
    const int n = reference(t, 0, 0, 1.0, 0.0);
    seen() = Seen{};
    draw(n);
    EXPECT_EQ(seen().mostLines, 0) << t;
    EXPECT_EQ(Refsym_Level(), 0) << t;
  }
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0);
}

TEST_F(ReferenceInstance, AMissingBlockIsNamedOnce) {
  const int n = reference("??DOOR", 0, 0, 1.0, 0.0);
  draw(n);
  draw(n);
  EXPECT_EQ(linesNaming("DOOR"), 1);
}

// Entry E0 shows E1, ..., the last shows E0 again.
TEST_F(ReferenceInstance, ADrawingThatShowsItselfIsNamedOnceAndTheRestIsDrawn) {
  for (int depth = 1; depth <= 3; ++depth) {
    const std::string tag = "C" + std::to_string(depth) + "_";
    for (int k = 0; k < depth; ++k) {
      freshDrawing();
      twoLines();
      reference(text(tag + std::to_string((k + 1) % depth)), 20, 0, 1.0, 0.0);
      save(tag + std::to_string(k), true);
    }
    freshDrawing();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    seen() = Seen{};
    const int n = reference(text(tag + "0"), 0, 0, 1.0, 0.0);
    draw(n);
    draw(n);
    EXPECT_EQ(seen().deepest, depth) << depth;
    EXPECT_EQ(seen().mostLines, 2 * depth) << depth;
    EXPECT_EQ(linesNaming("|" + tag + "0"), 1) << depth;
    EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0) << depth;
    EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), 1) << depth;
    EXPECT_EQ(yv::instance::openSources(), 0);
    EXPECT_EQ(Refsym_Level(), 0);
  }
}

TEST_F(ReferenceInstance, UnpackingADrawingThatShowsItselfStops) {
  twoLines();
  reference(text("SELF"), 20, 0, 1.0, 0.0);
  save("SELF", true);
  freshDrawing();
  const int n = reference(text("SELF"), 0, 0, 1.0, 0.0);
  Instance_Draw_State.explodeRequest = 1;
  Instance_Draw_State.cycleStop = 0;
  draw(n);
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 2) << "the content is kept";
  EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), 2) << "with its reference to itself";
  EXPECT_EQ(Instance_Draw_State.cycleStop, 1) << "the unpacking stops there";
  EXPECT_EQ(linesNaming(".DTA|SELF"), 1) << "named once, by its store and entry";
  EXPECT_EQ(Refsym_Level(), 0);
  Instance_Draw_State.explodeRequest = 0;
  Explode_Mode.on = 0;
}

TEST_F(ReferenceInstance, UnequalScalesDrawTheContentsTextsAsStrokeText) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const struct {
    double sx, sy;
    int trueType;
  } cases[] = {{1.0, 1.0, 1}, {1.0, 1.0005, 1}, {1.0, 1.002, 0}, {2.0, 1.0, 0}};
  for (const auto& c : cases) {
    int n = 0;
    Store_Symbol_Record(n, text("ROOM"), 0, 0, 0, c.sx, c.sy, 1.0, 0, 0, 0, -1, kReferenceCode, -1,
                        0);
    Session_Flags.trueTypeDisplay = 1;
    seen() = Seen{};
    draw(n);
    EXPECT_EQ(seen().trueTypeInside, c.trueType) << c.sx << " " << c.sy;
    EXPECT_EQ(Session_Flags.trueTypeDisplay, 1) << "put back after the instance";
  }
  Session_Flags.trueTypeDisplay = 0;
}

TEST_F(ReferenceInstance, AnInterruptEndsTheInstanceAtOnceAndIsHandedBack) {
  twoLines();
  save("ROOM", true);
  freshDrawing();
  const int n = reference(text("ROOM"), 0, 0, 1.0, 0.0);
  Text_Buffers.text.set(text("ROOM"));
  const double sizeFactor = Drawing_Scale_Common.sizeFactor;
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  int interrupt = 0, out = -1, status = -1;
  Draw_Symbol_Instance(n, 80 << 16, interrupt, out, status);  // colour lock asked
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  EXPECT_NE(interrupt, 0);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen().mostLines, 0) << "nothing drawn";
  EXPECT_EQ(Refsym_Level(), 0);
  EXPECT_EQ(Instance_Draw_Flags.colourLock, 0);
  EXPECT_EQ(Instance_Draw_State.insideInstance, 0);
  EXPECT_EQ(Drawing_Scale_Common.sizeFactor, sizeFactor);
  EXPECT_EQ(yv::instance::openSources(), 0);
}

}  // namespace
