// The entity walk of the export: filters, attribute decoding, line types,
// circles and spiral arcs, curves and boundary curves, attributes, the
// walk's order and the drawing pass.
#include <algorithm>
#include <cmath>

#include "base/text_window.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entity_class.h"
#include "database/nga_store.h"
#include "exchange/export_pass.h"
#include "exchange/export_tables.h"
#include "exchange/export_walk_steps.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_walk_fixture.h"
#include "exchange/tests/export_writer_fixture.h"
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
    forgetWritten();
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
  // Line style 2 is 0.5 wide: at the ThickLines width the line is written
  // as a polyline of that width through its two ends.
  ASSERT_EQ(names(), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}));
  const std::vector<Written> w = written();
  EXPECT_DOUBLE_EQ(w[0].record.real[0], 0.5);
  EXPECT_EQ(w[1].point(), (std::vector<double>{1, 2, 0}));
  EXPECT_EQ(w[2].point(), (std::vector<double>{11, 2, 0}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w[i].colour(), 5);
    EXPECT_EQ(w[i].lineType(), lineTypeName(4));
    EXPECT_EQ(w[i].layer(), "LAYER3");
    EXPECT_EQ(w[i].slot, yv::dxf_slot::kModel);
    EXPECT_FALSE(w[i].paper());
  }
  EXPECT_NE(lineTypeName(4), "");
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
  // The program line style is one the drawing holds: its number stands
  // for 20 and the drawing's line types are written again with it.
  const int style = programLineStyle("FENCE");
  ASSERT_GE(style, 18);
  newDrawing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    forgetWritten();
    Dxf_Output_State.writeLineTypes = c.writeLineTypes;
    setLayerOn(5, c.layerOn);
    Set_Current_Layer(1);
    const int lineType = c.lineType == 20 ? style : c.lineType;
    line(0, 0, 40, 0, styleWord(2, 1, c.aux), layerWord(5, lineType));
    Export_Lines();
    ASSERT_GE(count("LINE"), 1);
    for (const Written& w : written()) {
      EXPECT_EQ(w.layer(), "LAYER5");  // the line's layer
      EXPECT_EQ(w.slot, yv::dxf_slot::kModel);
    }
    if (!c.styled) {
      // Named with the transport mark the export's settings give it.
      EXPECT_EQ(lineTypeName(style), "$YV$FENCE");
      EXPECT_EQ(written()[0].lineType(), "$YV$FENCE");
    }
    EXPECT_EQ(Current_Layer(), 1);  // switched back
    EXPECT_EQ(Dxf_Output_State.styled, 0);
  }
  dropLineStyle(style);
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
  Dxf_Output_State.targetPaper = 1;
  line(0, 0, 100, 0, styleWord(2, 1, 0x0004), layerWord(6));  // a marker at the start
  Export_Lines();
  ASSERT_GE(count("LINE"), 2);  // the line and the marker's pieces
  for (const Written& w : written()) {
    EXPECT_EQ(w.layer(), "LAYER6");
    EXPECT_EQ(w.slot, yv::dxf_slot::kPaper);
    EXPECT_TRUE(w.paper());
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
      // A full round arc is written as a circle.
      {"full circle", nullptr, 10000, false, "CIRCLE", 0},
      {"round ratio 0", nullptr, 0, false, "CIRCLE", 0},
      {"ratio 5000 with axis point", nullptr, 5000, true, "ELLIPSE", 0},
      {"ratio 5000 without axis point", nullptr, 5000, false, "", 0},
      {"radii 10 and 12", up12, 10000, false, "POLYLINE", 21},
      {"radii 10 and 10.5", up105, 10000, false, "ARC", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    forgetWritten();
    circle(r10, c.end, c.ratio, c.axis);
    Export_Circles();
    if (c.kind[0] == '\0') {
      EXPECT_TRUE(written().empty());
      continue;
    }
    ASSERT_FALSE(written().empty());
    EXPECT_EQ(written()[0].name, c.kind);
    EXPECT_EQ(written()[0].layer(), "LAYER1");
    EXPECT_EQ(count("VERTEX"), c.vertices);
    if (c.vertices > 0) { EXPECT_EQ(written().back().name, "SEQEND"); }
  }
}

TEST_F(WalkTest, EllipseGetsItsRatioAndAxisDirection) {
  const double r10[2] = {10, 0};
  circle(r10, nullptr, 5000, true);
  Export_Circles();
  const std::vector<Written> e = first("ELLIPSE");
  ASSERT_EQ(e.size(), 1u);
  const adEntityRecord& r = e[0].record;
  EXPECT_DOUBLE_EQ(r.real[0], 0.5);
  // The major axis (from the centre) lies along y.
  EXPECT_NEAR(r.pt[1].x, 0.0, 1e-9);
  EXPECT_GT(r.pt[1].y, 0.0);
  // Full: its parameters run once round.
  EXPECT_NEAR(r.real[2] - r.real[1], 2 * 3.141592653589793, 1e-9);
}

TEST_F(WalkTest, SpiralVerticesRunFromRadiusToRadius) {
  const double r10[2] = {10, 0}, up12[2] = {0, 12};
  circle(r10, up12, 10000, false);
  Export_Circles();
  const std::vector<Written> v = all("VERTEX");
  ASSERT_EQ(v.size(), 21u);
  EXPECT_NEAR(v.front().point()[0], 10.0, 1e-9);
  EXPECT_NEAR(v.back().point()[1], 12.0, 1e-9);
  EXPECT_NEAR(std::hypot(v[10].point()[0], v[10].point()[1]), 11.0, 1e-9);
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
  // The plane's angles go with the polyline as its extrusion, the world's
  // -y or y; its vertices are in that system, whose y axis is the world's
  // z: all of them lie in it (elevation 0) on the side of positive z.
  const std::vector<Written> p = first("POLYLINE");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].header.extrusioninfovalid);
  EXPECT_NEAR(std::fabs(p[0].header.extrusion.y), 1.0, 1e-9);
  EXPECT_NEAR(p[0].header.extrusion.z, 0.0, 1e-9);
  for (const Written& w : all("VERTEX")) {
    EXPECT_NEAR(w.point()[2], 0.0, 1e-9);
    EXPECT_GE(w.point()[1], -1e-9);
  }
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
  EXPECT_EQ(written()[3].point(), (std::vector<double>{10, 10, 0}));
  EXPECT_EQ(written()[0].layer(), "LAYER1");
  // No clip boundary: no viewport is clipped by the polyline.
  for (adHandle h : Export_Writer_State.clipHandle) EXPECT_EQ(h, 0u);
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
    EXPECT_EQ(w.layer(), "LAYER7");
    EXPECT_EQ(w.slot, yv::dxf_slot::kModel);
  }
  EXPECT_EQ(Current_Layer(), 1);
}

// The boundary list is collected from the reference symbols before the walk,
// as the driver does.
TEST_F(WalkTest, BoundaryCurveOnALayerThatIsOffIsStillWritten) {
  Dxf_Output_State.ignoreLayerOff = 1;
  setLayerOn(3, false);
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
  curve({a, b, c}, 3);
  const int boundary = curve({c, a, b}, 3);
  markBoundaryCurve(boundary);
  // As the driver notes and collects them before the walk.
  Dxf_Output_State.hasClippedReferences = Has_Clipped_References();
  ASSERT_EQ(Dxf_Output_State.hasClippedReferences, 1);
  Collect_Boundary_Curves();
  Export_Curves();
  ASSERT_EQ(count("POLYLINE"), 1);
  ASSERT_EQ(count("SEQEND"), 1);
  // Viewport 2 is clipped by it.
  EXPECT_EQ(Export_Writer_State.clipHandle[2], first("POLYLINE")[0].header.enthandle);
}

TEST_F(WalkTest, TextOnlyWritesNoGeometryAndNoViewports) {
  Dxf_Output_State.writePoints = 1;
  for (int textOnly : {0, 1}) {
    SCOPED_TRACE(textOnly);
    clearDrawingForFiles();
    forgetWritten();
    Dxf_Output_State.textOnly = textOnly;
    line(0, 0, 10, 0, styleWord(1, 1), layerWord(1));
    const double r10[2] = {10, 0};
    circle(r10, nullptr, 10000, false);
    Export_Entities();
    if (textOnly != 0) {
      EXPECT_TRUE(written().empty());
    } else {
      EXPECT_EQ(count("POINT"), 4);
      EXPECT_EQ(count("LINE"), 1);
      EXPECT_EQ(count("CIRCLE"), 1);
      // The layout viewports (the walk's last step) come with the table
      // steps; without clipped references they write nothing.
      EXPECT_EQ(written().back().name, "CIRCLE");
    }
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
  forgetWritten();
  Export_Lines();
  EXPECT_EQ(count("LINE"), 2);
  // The walk notes its own numbers and lets them go at its end.
  Dxf_Exchange_State.referenceWalk = 0;
  Export_Walk_Bounds.noted = 0;
  forgetWritten();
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
  EXPECT_EQ(first("LINE")[0].point()[1], 5.0);
  EXPECT_EQ(count("VIEWPORT"), 0);
  Dxf_Output_State.running = 0;
  EXPECT_EQ(Export_Drawing_Active(), 0);
}

TEST_F(WalkTest, AttributesOfAnInsertBecomeAttribsAndASeqend) {
  // Two numeric attributes (codes 5 and 7) chained from symbol 1's head.
  const int head = NGA_Index.base[yv::kSymbolClass];
  const int second = NGA_Index.nextFree;
  Put_Nga_Record(head, yv::nga::kNumericCode + 5, 42, second);
  Put_Nga_Record(second, yv::nga::kNumericCode + 7, -3, second + 1);
  Put_Nga_Record(second + 1, 0, 0, 0);
  // The attributes follow the symbol's INSERT.
  setSlot(1, "DOOR");
  const double at[3] = {3, 4, 0}, angles[3] = {0, 0, 0};
  int status = -1;
  wdwg_insert(at, 0, angles, 1, 1, 1, 0, 1, 1, yv::dxf_slot::kModel, 0, 1, status);
  ASSERT_EQ(status, 0);
  Export_Attributes(-5, 1);
  ASSERT_EQ(names(), (std::vector<std::string>{"INSERT", "ATTRIB", "ATTRIB", "SEQEND"}));
  const std::vector<Written> w = written();
  EXPECT_EQ(w[1].record.text[2] + "=" + w[1].record.text[1], "NGA5=42");
  EXPECT_EQ(w[2].record.text[2] + "=" + w[2].record.text[1], "NGA7=-3");
  // Counted from 0: the first at the insertion point, the next a line below.
  EXPECT_EQ(w[1].point(), (std::vector<double>{3, 4, 0}));
  EXPECT_NEAR(w[2].point()[1], 4 - 1.5 * Export_Setup_State.textSize, 1e-12);
  forgetWritten();
  Export_Attributes(5, 1);  // a TEXT: the writer makes nothing, no sequence end
  EXPECT_EQ(count("SEQEND"), 0);
}

TEST_F(WalkTest, WalkOfTheWholeDrawingSavesAFileOthersRead) {
  Dxf_Output_State.writePoints = 1;
  line(0, 0, 10, 0, styleWord(1, 1), layerWord(1));
  line(0, 5, 10, 5, styleWord(5, 2), layerWord(3, 4));       // wide: a polyline
  line(0, 9, 90, 9, styleWord(2, 1, 0x0004), layerWord(6));  // with a marker
  const double r10[2] = {10, 0}, up12[2] = {0, 12};
  circle(r10, nullptr, 10000, false);
  circle(r10, nullptr, 5000, true);
  circle(r10, up12, 10000, false);
  curve({makePoint(20, 0), makePoint(30, 0), makePoint(30, 10)}, 2);
  Export_Entities();
  const std::vector<std::string> kinds = names();
  for (const char* kind : {"POINT", "LINE", "POLYLINE", "VERTEX", "SEQEND", "CIRCLE", "ELLIPSE"})
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), kind), 0) << kind;
  const std::string path = Dwg_Work_Buffers.outputName;
  ASSERT_EQ(wdwg_save(), 0);
  const Referee_Verdict v = ezdxfReferee(path);
  ASSERT_TRUE(v.ran) << testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(fileAcadver(path), "AC1032");
  // The kit reads back what it was given, in order.
  adDrawing* back = adDrawingLoad(path.c_str());
  ASSERT_NE(back, nullptr) << adErrorText(adLastError());
  EXPECT_EQ(kindsOf(spaceEntities(back, 1)), kinds);
  adCloseFile(back);
}

}  // namespace
}  // namespace yv::test
