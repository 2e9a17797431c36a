// The entity walk of the export: filters, attribute decoding, line types,
// circles and spiral arcs, curves and boundary curves, attributes, the
// walk's order and the drawing pass.
#include <cmath>

#include "base/text_window.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entity_class.h"
#include "database/nga_store.h"
#include "exchange/export_pass.h"
#include "exchange/export_walk_pending.h"
#include "exchange/export_walk_steps.h"
#include "exchange/tests/export_walk_fixture.h"
#include "graphics/pen_state.h"

namespace yv::test {
namespace {

class WalkTest : public ExportWalkTest {};

TEST_F(WalkTest, LineFiltersFollowTheOutputSettings) {
  struct Case {
    bool layerOn;
    int ignoreLayerOff;
    int styleCode;
    int constructionLines;
    int expectLines;
  } cases[] = {
      {false, 0, 1, 0, 1},  // a layer that is off is written unless asked otherwise
      {false, 1, 1, 0, 0}, {true, 1, 1, 0, 1},
      {true, 0, 8, 0, 0},  // the background pen only with ConstructionLines
      {true, 0, 8, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layerOn << c.ignoreLayerOff << c.styleCode);
    clearDrawingForFiles();
    written().clear();
    setLayerOn(2, c.layerOn);
    Dxf_Output_State.ignoreLayerOff = c.ignoreLayerOff;
    Dxf_Output_State.constructionLines = c.constructionLines;
    line(0, 0, 10, 0, styleWord(3, c.styleCode), layerWord(2));
    Export_Entities();
    EXPECT_EQ(count("LINE"), c.expectLines);
  }
}

TEST_F(WalkTest, PlainLineGoesToTheWriterWithItsAttributes) {
  line(1, 2, 11, 2, styleWord(5, 2), layerWord(3, 4));
  Export_Lines();
  ASSERT_EQ(count("LINE"), 1);
  const Written& w = *first("LINE");
  EXPECT_EQ(w.reals[0], 1.0);
  EXPECT_EQ(w.reals[3], 11.0);
  EXPECT_DOUBLE_EQ(w.reals[6], 0.5);  // line style 2 is 0.5 wide
  EXPECT_EQ(w.ints, (std::vector<int>{5, 4, 3, yv::dxf_slot::kModel, 0}));
}

TEST_F(WalkTest, StyledLinesAreDrawnOnTheirLayerAndProgramStylesWrittenAsLineTypes) {
  struct Case {
    const char* what;
    int lineType, aux, writeLineTypes;
    bool layerOn;
    bool styled;
  } cases[] = {
      {"symbol line type with its auxiliary code", 12, 3, 0, true, true},
      {"the same on a layer that is off", 12, 3, 0, false, true},
      {"program line style written as a line type", 20, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    written().clear();
    Dxf_Output_State.writeLineTypes = c.writeLineTypes;
    setLayerOn(5, c.layerOn);
    Set_Current_Layer(1);
    line(0, 0, 40, 0, styleWord(2, 1, c.aux), layerWord(5, c.lineType));
    Export_Lines();
    ASSERT_GE(count("LINE"), 1);
    for (const Written& w : written()) {
      EXPECT_EQ(w.ints[2], 5);  // the line's layer
      EXPECT_EQ(w.ints[3], yv::dxf_slot::kModel);
    }
    if (!c.styled) { EXPECT_EQ(written()[0].ints[1], 20); }
    EXPECT_EQ(Current_Layer(), 1);  // switched back
    EXPECT_EQ(Dxf_Output_State.styled, 0);
  }
}

TEST_F(WalkTest, MarkersOfSizeZeroAreNoMarkers) {
  // Both ends' sizes 0 (low nibbles), kinds 3 and 5: a plain line only.
  line(0, 0, 10, 0, styleWord(1, 1, 0x4020), layerWord(1));
  Export_Lines();
  EXPECT_EQ(names(), (std::vector<std::string>{"LINE"}));
  EXPECT_EQ(Export_Attributes_State.markerKind[0], 0);
  EXPECT_EQ(Export_Attributes_State.markerKind[1], 0);
}

TEST_F(WalkTest, MarkedLineIsDrawnThroughTheHooksIntoTheTargetSlot) {
  Dxf_Output_State.targetSlot = yv::dxf_slot::kPaper;
  line(0, 0, 100, 0, styleWord(2, 1, 0x0004), layerWord(6));  // a marker at the start
  Export_Lines();
  ASSERT_GE(count("LINE"), 2);  // the line and the marker's pieces
  for (const Written& w : written()) {
    EXPECT_EQ(w.ints[2], 6);
    EXPECT_EQ(w.ints[3], yv::dxf_slot::kPaper);
  }
  EXPECT_EQ(Dxf_Output_State.terminator, 0);
}

TEST_F(WalkTest, DecodingSplitsTheWords) {
  struct Case {
    int style, layer;
    int pen, lineStyle, lineType, aux, size0, kind0, size1, kind1, layerNo;
  } cases[] = {
      {styleWord(7, 3), layerWord(12, 2), 7, 3, 2, 0, 0, 0, 0, 0, 12},
      {styleWord(7, 3, 0xFFFF), layerWord(1), 7, 3, 0, 0, 0, 0, 0, 0, 1},
      {styleWord(9, 0, 0x1203), layerWord(4, 1), 9, 0, 1, 0, 3, 1, 2, 2, 4},
      {styleWord(1, 1, 0x0042), layerWord(2, 12), 1, 1, 12, 0x42, 0, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.style);
    Decode_Attribute_Word(c.style, c.layer);
    const Export_Attributes_Record& a = Export_Attributes_State;
    EXPECT_EQ(a.pen, c.pen);
    EXPECT_EQ(a.lineStyle, c.lineStyle);
    EXPECT_EQ(a.lineTypeCode, c.lineType);
    EXPECT_EQ(a.auxiliaryCode, c.aux);
    EXPECT_EQ(a.markerSize[0], c.size0);
    EXPECT_EQ(a.markerKind[0], c.kind0);
    EXPECT_EQ(a.markerSize[1], c.size1);
    EXPECT_EQ(a.markerKind[1], c.kind1);
    EXPECT_EQ(a.layer, c.layerNo);
    EXPECT_EQ(Pen_State.colourCode, c.lineType);  // the kernel draws with them
    EXPECT_EQ(Pen_State.lineStyleCode, c.lineStyle);
  }
}

TEST_F(WalkTest, LineTypeAndWidthOfTheOutput) {
  struct Case {
    int lineType, lineStyle, writeLineTypes, release;
    int index;
    double width;
  } cases[] = {
      {3, 1, 0, 6, 3, 0.35},  {12, 0, 1, 6, 0, 0.25}, {8, 8, 0, 6, 9, 0.0},
      {20, 2, 1, 6, 20, 0.0}, {20, 2, 0, 6, 0, 0.5},  {20, 2, 1, 0, 0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lineType << "/" << c.lineStyle);
    Dxf_Output_State.writeLineTypes = c.writeLineTypes;
    Dxf_Output_State.release = c.release;
    Decode_Attribute_Word(styleWord(1, c.lineStyle), layerWord(1, c.lineType));
    int index = -1;
    double width = -1.0;
    Export_Line_Type(index, width);
    EXPECT_EQ(index, c.index);
    EXPECT_DOUBLE_EQ(width, c.width);
  }
}

// A circle record of centre (0, 0), start and end as given.
int circle(const double* s, const double* e, int ratio, bool axis) {
  const Building building;
  const int c = makePoint(0, 0);
  const int a = makePoint(s[0], s[1]);
  const int b = e == nullptr ? a : makePoint(e[0], e[1]);
  const int n = makeCircle(c, a, b);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kRatio] = ratio;
  Current.circle.rec.w[yv::circle::kAxisPoint] = axis ? makePoint(0, 20) : 0;
  Current.circle.rec.w[yv::circle::kLayer] = 1;
  Put_Circle(n);
  return n;
}

TEST_F(WalkTest, CirclesArcsEllipsesAndSpirals) {
  const double r10[2] = {10, 0}, up12[2] = {0, 12}, up105[2] = {0, 10.5};
  struct Case {
    const char* what;
    const double* end;
    int ratio;
    bool axis;
    const char* kind;
    int vertices;
  } cases[] = {
      {"full circle", nullptr, 10000, false, "ARC", 0},
      {"round ratio 0", nullptr, 0, false, "ARC", 0},
      {"ratio 5000 with axis point", nullptr, 5000, true, "ELLIPSE", 0},
      {"ratio 5000 without axis point", nullptr, 5000, false, "", 0},
      {"radii 10 and 12", up12, 10000, false, "POLYLINE", 21},
      {"radii 10 and 10.5", up105, 10000, false, "ARC", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    written().clear();
    circle(r10, c.end, c.ratio, c.axis);
    Export_Circles();
    if (c.kind[0] == '\0') {
      EXPECT_TRUE(written().empty());
      continue;
    }
    ASSERT_FALSE(written().empty());
    EXPECT_EQ(written()[0].name, c.kind);
    EXPECT_EQ(count("VERTEX"), c.vertices);
    if (c.vertices > 0) { EXPECT_EQ(written().back().name, "SEQEND"); }
  }
}

TEST_F(WalkTest, EllipseGetsItsRatioAndAxisDirection) {
  const double r10[2] = {10, 0};
  circle(r10, nullptr, 5000, true);
  Export_Circles();
  const Written* w = first("ELLIPSE");
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(w->reals[15], 0.5);
  EXPECT_NEAR(w->reals[18], 90.0, 1e-9);  // the axis point lies along y
  EXPECT_EQ(w->ints[5], 1);               // full
}

TEST_F(WalkTest, SpiralVerticesRunFromRadiusToRadius) {
  const double r10[2] = {10, 0}, up12[2] = {0, 12};
  circle(r10, up12, 10000, false);
  Export_Circles();
  std::vector<const Written*> v;
  for (const Written& w : written())
    if (w.name == "VERTEX") v.push_back(&w);
  ASSERT_EQ(v.size(), 21u);
  EXPECT_NEAR(v.front()->reals[0], 10.0, 1e-9);
  EXPECT_NEAR(v.back()->reals[1], 12.0, 1e-9);
  EXPECT_NEAR(std::hypot(v[10]->reals[0], v[10]->reals[1]), 11.0, 1e-9);
}

TEST_F(WalkTest, SpiralLiesInTheCirclesTurnedPlane) {
  // The plane turned by 90 degrees about x: its y axis is the world's z.
  int n = 0;
  {
    const Building building;
    n = makeCircle(makePoint(0, 0, 0), makePoint(10, 0, 0), makePoint(0, 0, 12));
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = yv::circle::kRatioScale;
    Current.circle.rec.setDbl(yv::circle::kAngles + 2, 90.0);
    Put_Circle(n);
  }
  Export_Circles();
  ASSERT_EQ(count("VERTEX"), 21);
  for (const Written& w : written()) {
    if (w.name != "VERTEX") continue;
    EXPECT_NEAR(w.reals[1], 0.0, 1e-9);
    EXPECT_GE(w.reals[2], -1e-9);
  }
  EXPECT_EQ(first("POLYLINE")->reals[4], 90.0);  // the plane's angles go with it
}

int curve(const std::vector<int>& points, int layer) {
  const Building building;
  const int n = makeCurve(points, 5);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kLayer] = layer;
  Put_Curve(n);
  return n;
}

TEST_F(WalkTest, PlainCurveIsOnePolylineThroughEachPointOnce) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  curve({a, b, b, c}, 1);
  Export_Curves();
  EXPECT_EQ(names(),
            (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"}));
  EXPECT_EQ(written()[3].reals, (std::vector<double>{10, 10, 0}));
  EXPECT_EQ(written()[4].ints[2], 0);  // no clip boundary
  EXPECT_EQ(Dxf_Output_State.newPolyline, 1);
}

TEST_F(WalkTest, StyledCurveReachesTheLineHookOnItsLayer) {
  const int a = makePoint(0, 0), b = makePoint(30, 0), c = makePoint(30, 30);
  const int n = curve({a, b, c}, layerWord(7, 12));
  {
    const Building building;
    Load_Curve(n);
    Current.curve.rec.w[yv::curve::kStyle] = styleWord(4, 1, 3);
    Put_Curve(n);
  }
  Set_Current_Layer(1);
  Export_Curves();
  EXPECT_EQ(count("POLYLINE"), 0);
  ASSERT_GE(count("LINE"), 2);
  for (const Written& w : written()) {
    EXPECT_EQ(w.ints[2], 7);
    EXPECT_EQ(w.ints[3], yv::dxf_slot::kModel);
  }
  EXPECT_EQ(Current_Layer(), 1);
}

TEST_F(WalkTest, BoundaryCurveOnALayerThatIsOffIsStillWritten) {
  Dxf_Output_State.ignoreLayerOff = 1;
  setLayerOn(3, false);
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  curve({a, b, c}, 3);
  const int boundary = curve({c, a, b}, 3);
  markBoundaryCurve(boundary);
  Export_Curves();
  EXPECT_EQ(count("POLYLINE"), 1);
  ASSERT_EQ(count("SEQEND"), 1);
  EXPECT_EQ(written().back().ints[2], 2);  // viewport 2's clip boundary
}

TEST_F(WalkTest, TextOnlyWritesNoGeometryAndNoViewports) {
  Dxf_Output_State.writePoints = 1;
  for (int textOnly : {0, 1}) {
    SCOPED_TRACE(textOnly);
    clearDrawingForFiles();
    written().clear();
    Dxf_Output_State.textOnly = textOnly;
    line(0, 0, 10, 0, styleWord(1, 1), layerWord(1));
    const double r10[2] = {10, 0};
    circle(r10, nullptr, 10000, false);
    const int before = yv::exportPassedOver().symbols;
    Export_Entities();
    if (textOnly != 0) {
      EXPECT_TRUE(written().empty());
    } else {
      EXPECT_EQ(count("POINT"), 4);
      EXPECT_EQ(count("LINE"), 1);
      EXPECT_EQ(count("ARC"), 1);
      EXPECT_EQ(written().back().name, "VIEWPORTS");
    }
    EXPECT_EQ(yv::exportPassedOver().symbols, before);  // no symbols: nothing passed over
  }
}

TEST_F(WalkTest, MainWalkStopsAtTheNumbersOfItsStart) {
  line(0, 0, 10, 0, styleWord(1, 1), layerWord(1));
  // While the main walk runs, the numbers of its start bound it: a line
  // loaded later (by the reference pass of the symbols) is not visited; a
  // reference walk takes the current numbers.
  Export_Walk_Bounds.noted = 1;
  Export_Walk_Bounds.last[yv::kLineClass] = 1;
  line(0, 5, 10, 5, styleWord(1, 1), layerWord(1));
  Export_Lines();
  EXPECT_EQ(count("LINE"), 1);
  Dxf_Exchange_State.referenceWalk = 1;
  written().clear();
  Export_Lines();
  EXPECT_EQ(count("LINE"), 2);
  // The walk notes its own numbers and lets them go at its end.
  Dxf_Exchange_State.referenceWalk = 0;
  Export_Walk_Bounds.noted = 0;
  written().clear();
  Export_Entities();
  EXPECT_EQ(count("LINE"), 2);
  EXPECT_EQ(Export_Walk_Bounds.last[yv::kLineClass], 2);
  EXPECT_EQ(Export_Walk_Bounds.noted, 0);
}

TEST_F(WalkTest, DrawingPassWalksTheCurrentRanges) {
  EXPECT_EQ(Export_Drawing_Active(), 1);
  line(0, 0, 10, 0, styleWord(1, 1), layerWord(1));
  line(0, 5, 10, 5, styleWord(1, 1), layerWord(1));
  Drawing_Counts.first(yv::kLineClass) = 2;
  Export_Drawing_Pass();
  ASSERT_EQ(count("LINE"), 1);
  EXPECT_EQ(first("LINE")->reals[1], 5.0);
  EXPECT_EQ(count("VIEWPORTS"), 0);
  Dxf_Output_State.running = 0;
  EXPECT_EQ(Export_Drawing_Active(), 0);
}

TEST_F(WalkTest, PendingStepsCountWhatTheyPassOver) {
  {
    const Building building;
    const int a = makePoint(0, 0), b = makePoint(5, 5);
    makeSymbol(a);
    makeDimension(a, b);
  }
  Export_Entities();
  EXPECT_EQ(yv::exportPassedOver().symbols, 1);
  EXPECT_EQ(yv::exportPassedOver().dimensions, 1);
  EXPECT_EQ(yv::exportPassedOver().fontRuns, 1);
}

TEST_F(WalkTest, AttributesOfAnInsertBecomeAttribsAndASeqend) {
  // Two numeric attributes (codes 5 and 7) chained from symbol 1's head.
  const int head = NGA_Index.base[yv::kSymbolClass];
  const int second = NGA_Index.nextFree;
  Put_Nga_Record(head, yv::nga::kNumericCode + 5, 42, second);
  Put_Nga_Record(second, yv::nga::kNumericCode + 7, -3, second + 1);
  Put_Nga_Record(second + 1, 0, 0, 0);
  Export_Attributes(-5, 1);
  ASSERT_EQ(names(), (std::vector<std::string>{"ATTRIB", "ATTRIB", "SEQEND"}));
  EXPECT_EQ(written()[0].text, "NGA5=42");
  EXPECT_EQ(written()[1].text, "NGA7=-3");
  EXPECT_EQ(written()[1].ints[1], 1);  // counted from 0
  written().clear();
  Export_Attributes(5, 1);  // a TEXT: the writer makes nothing, no sequence end
  EXPECT_EQ(count("SEQEND"), 0);
}

}  // namespace
}  // namespace yv::test
