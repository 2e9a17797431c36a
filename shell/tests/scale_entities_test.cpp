// Edit > Scale/Shear: the selected points and symbols scaled about a
// clicked base point along each axis or uniformly, or sheared; the sizes of
// texts and bitmaps by their alignment; the whole drawing scaled about the
// origin; each run one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/journal.h"
#include "database/packed_pairs.h"
#include "database/point_store.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/layers.h"
#include "database/tests/journal_fixture.h"
#include "database/circle_record.h"
#include "display/entity_drawing.h"
#include "display/viewport_layout.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "shell/scale_entities.h"
#include "shell/symbol_scaling.h"

namespace {

using yv::test::clickStep;

constexpr int kShear = 0, kScaleX = 1, kScaleY = 2, kScaleZ = 3, kUniform = 4;
constexpr int kTextCode = 1, kBitmapCode = 994;
constexpr double kPi = 3.14159265358979323846;

struct Xyz {
  double x = 0, y = 0, z = 0;
};
Xyz pointXyz(int p) {
  Xyz v;
  Get_Point_Xyz(p, v.x, v.y, v.z);
  return v;
}

// A symbol of the code at (x, y, z) turned by the angle in degrees, with
// its two sizes.
int makeSymbolAt(double x, double y, double z, double degrees, double first, double second,
                 int code = kTextCode) {
  const int n = yv::test::makeSymbol(0, 0, code);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  const double a = degrees * kPi / 180.0;
  Pack_Scale_Pair(r.w[yv::symbol::kDirection], std::cos(a), std::sin(a));
  r.setDbl(yv::symbol::kPosition, x);
  r.setDbl(yv::symbol::kPosition + 2, y);
  r.setDbl(yv::symbol::kPosition + 4, z);
  r.setDbl(yv::symbol::kHeight, first);
  r.setDbl(yv::symbol::kWidthRatio, second);
  r.w[yv::symbol::kLayer] = 1;
  Put_Symbol(n);
  return n;
}

struct Symbol_Shown {
  double x, y, z, first, second;
};
Symbol_Shown symbolOf(int n) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  return {r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
          r.dbl(yv::symbol::kPosition + 4), r.dbl(yv::symbol::kHeight),
          r.dbl(yv::symbol::kWidthRatio)};
}

class ScaleEntities : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    useLayerOne();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
    Viewport_Layout.count = 1;
    ASSERT_TRUE(drawing_.open());
  }
  void TearDown() override {
    drawing_.close();
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    yv::resetMessageCatalogue();
    FreshJournal::TearDown();
  }
  // New entities go on layer 1, which is on.
  static void useLayerOne() {
    Layer_Table.current = 1;
    Layer_Table.state[1] = 1;
    Current.attrLayerWord = 1;
  }

  // The user selects by a window from (10, 10) to (60, 60), lets the option
  // list go, types the factors in turn and clicks the base point.
  void run(int mode, const std::vector<std::string>& typed, Xyz base = {10, 20, 0}) {
    yv::test::chooseInDialog(2);
    drawing_.clicks(
        {clickStep(10, 10), clickStep(60, 60), clickStep(35, 35), clickStep(base.x, base.y)});
    yv::test::chooseInDialog(0);
    for (const std::string& t : typed) yv::test::answerInDialog(t);
    Scale_Entities_Command(mode);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "mode " << mode;
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0) << "mode " << mode;
  }
  static int timesShown(int message) {
    int count = 0;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(yv::messageUsed(message)) != std::string::npos) ++count;
    return count;
  }

  yv::test::Headless_Drawing drawing_;
};

// The selected point moves about the base point (10, 20, 0) as its mode
// says; the point outside the window stays.
TEST_F(ScaleEntities, EachAxisUniformAndShearMoveTheSelectedPointsAboutTheBasePoint) {
  struct Case {
    const char* name;
    int mode;
    const char* factor;
    Xyz expected;
  } cases[] = {
      {"X", kScaleX, "2", {30, 30, 4}},         {"Y", kScaleY, "2", {20, 40, 4}},
      {"Z", kScaleZ, "2", {20, 30, 8}},         {"uniform", kUniform, "2", {30, 40, 8}},
      {"halved", kUniform, "0.5", {15, 25, 2}}, {"shear", kShear, "0.5", {25, 30, 4}},
      {"zero shear", kShear, "0", {20, 30, 4}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    useLayerOne();
    // The window selects lines; their points come with them.
    const int inside = yv::test::makePoint(20, 30, 4), outside = yv::test::makePoint(150, 30, 1);
    yv::test::makeLine(inside, yv::test::makePoint(40, 50));
    yv::test::makeLine(outside, yv::test::makePoint(170, 30));
    run(c.mode, {c.factor});
    const Xyz p = pointXyz(inside), q = pointXyz(outside);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x) << c.name;
    EXPECT_DOUBLE_EQ(p.y, c.expected.y) << c.name;
    EXPECT_DOUBLE_EQ(p.z, c.expected.z) << c.name;
    EXPECT_EQ(q.x, 150.0) << c.name;
    EXPECT_EQ(q.z, 1.0) << c.name;
  }
}

// A factor of 0 is refused and asked again; the one given then scales.
TEST_F(ScaleEntities, AZeroScaleFactorIsAskedAgain) {
  const int p = yv::test::makePoint(20, 30);
  yv::test::makeLine(p, yv::test::makePoint(40, 50));
  run(kScaleX, {"0", "3"});
  EXPECT_EQ(timesShown(1161), 0) << "the prompt is asked, not written to the message window";
  EXPECT_DOUBLE_EQ(pointXyz(p).x, 40.0);
}

// Each form names itself in the message window; the uniform form has no
// message of its own.
TEST_F(ScaleEntities, TheFormIsNamedInTheMessageWindow) {
  const struct {
    int mode, message;
  } cases[] = {{kShear, 1157}, {kScaleX, 1158}, {kScaleY, 1159}, {kScaleZ, 1160}};
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    run(c.mode, {"1"});
    EXPECT_EQ(timesShown(c.message), 1) << "mode " << c.mode;
    EXPECT_EQ(timesShown(1162), 1) << "the base point is asked for";
  }
  yv::clearTextWindowLines();
  run(kUniform, {"1"});
  for (int m = 1157; m <= 1160; ++m) EXPECT_EQ(timesShown(m), 0) << m;
}

// The factor given is offered again the next time; a cancelled answer or a
// cancelled base point changes nothing.
TEST_F(ScaleEntities, TheLastFactorIsTheDefaultAndACancelChangesNothing) {
  const int p = yv::test::makePoint(20, 30);
  yv::test::makeLine(p, yv::test::makePoint(12, 12));
  run(kScaleX, {"2"});
  ASSERT_DOUBLE_EQ(pointXyz(p).x, 30.0);
  yv::test::chooseInDialog(2);
  drawing_.clicks({clickStep(10, 10), clickStep(60, 60), clickStep(35, 35), clickStep(10, 20)});
  yv::test::chooseInDialog(0);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);  // the default taken as it stands
  int mode = kScaleX;
  Scale_Entities_Command(mode);
  EXPECT_DOUBLE_EQ(pointXyz(p).x, 50.0) << "the default was the factor given last";
  yv::test::chooseInDialog(2);
  drawing_.clicks({clickStep(10, 10), clickStep(60, 60), clickStep(35, 35)});
  yv::test::chooseInDialog(0);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Scale_Entities_Command(mode);
  EXPECT_DOUBLE_EQ(pointXyz(p).x, 50.0);
  drawing_.clicks({clickStep(10, 10), clickStep(60, 60), clickStep(35, 35),
                   clickStep(0, 0, yv::test::Headless_Drawing::kRight)});
  yv::test::chooseInDialog(2);
  yv::test::chooseInDialog(0);
  yv::test::answerInDialog("2");
  Scale_Entities_Command(mode);
  EXPECT_DOUBLE_EQ(pointXyz(p).x, 50.0) << "the base point was not given";
}

// One Edit > Undo gives back every point and symbol the run changed.
TEST_F(ScaleEntities, OneUndoRestoresThePointsAndSymbols) {
  const int a = yv::test::makePoint(20, 30, 2), b = yv::test::makePoint(40, 50);
  yv::test::makeLine(a, b);
  const int text = makeSymbolAt(30, 40, 0, 0, 2.0, 0.8);
  run(kUniform, {"3"});
  ASSERT_DOUBLE_EQ(pointXyz(b).x, 100.0);
  ASSERT_DOUBLE_EQ(symbolOf(text).first, 6.0);
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(pointXyz(a).x, 20.0);
  EXPECT_DOUBLE_EQ(pointXyz(a).z, 2.0);
  EXPECT_DOUBLE_EQ(pointXyz(b).y, 50.0);
  const Symbol_Shown s = symbolOf(text);
  EXPECT_DOUBLE_EQ(s.x, 30.0);
  EXPECT_DOUBLE_EQ(s.y, 40.0);
  EXPECT_DOUBLE_EQ(s.first, 2.0);
  EXPECT_DOUBLE_EQ(s.second, 0.8);
}

// A selected text moves with the selection and takes its sizes; one
// outside the window is left.
TEST_F(ScaleEntities, SelectedSymbolsMoveAndScaleOthersStay) {
  const int in = makeSymbolAt(30, 40, 0, 0, 2.0, 0.8);
  const int out = makeSymbolAt(150, 40, 0, 0, 2.0, 0.8);
  run(kScaleY, {"2"});
  const Symbol_Shown s = symbolOf(in), t = symbolOf(out);
  EXPECT_DOUBLE_EQ(s.y, 60.0);
  EXPECT_DOUBLE_EQ(s.first, 4.0);
  EXPECT_DOUBLE_EQ(s.second, 0.4);
  EXPECT_DOUBLE_EQ(t.y, 40.0);
  EXPECT_DOUBLE_EQ(t.first, 2.0);
}

// The sizes of a text (height, width ratio) and a bitmap (width, height)
// under each form, about the base point (10, 20, 0).
TEST(SymbolScaling, SizesAndPositionByKindAlignmentAndForm) {
  using yv::scaling::Axis_Factors;
  struct Case {
    const char* name;
    double degrees;
    int code;
    Axis_Factors f;
    Symbol_Shown expected;
  } cases[] = {
      // A horizontal text at (30, 40, 5), height 2 and width ratio 0.8.
      {"text uniform", 0, kTextCode, {2, 2, 2}, {50, 60, 10, 4, 0.8}},
      {"text along X", 0, kTextCode, {2, 1, 1}, {50, 40, 5, 2, 1.6}},
      {"text along Y", 0, kTextCode, {1, 2, 1}, {30, 60, 5, 4, 0.4}},
      {"text along Z", 0, kTextCode, {1, 1, 2}, {30, 40, 10, 2, 0.8}},
      // At 45 degrees only the position moves.
      {"45 uniform", 45, kTextCode, {2, 2, 2}, {50, 60, 10, 2, 0.8}},
      {"45 along X", 45, kTextCode, {2, 1, 1}, {50, 40, 5, 2, 0.8}},
      {"45 along Y", 45, kTextCode, {1, 2, 1}, {30, 60, 5, 2, 0.8}},
      // A vertical text: across it is X, along it Y; it keeps its length
      // when scaled across only.
      {"vertical uniform", 90, kTextCode, {2, 2, 2}, {50, 60, 10, 4, 0.8}},
      {"vertical along X", 90, kTextCode, {2, 1, 1}, {50, 40, 5, 4, 0.4}},
      {"vertical along Y", 90, kTextCode, {1, 2, 1}, {30, 60, 5, 2, 1.6}},
      {"upside down along Y", 180, kTextCode, {1, 2, 1}, {30, 60, 5, 4, 0.4}},
      // A bitmap, width 2 and height 0.8, whatever its angle.
      {"bitmap along X", 30, kBitmapCode, {2, 1, 1}, {50, 40, 5, 4, 0.8}},
      {"bitmap along Y", 30, kBitmapCode, {1, 2, 1}, {30, 60, 5, 2, 1.6}},
      {"bitmap along Z", 0, kBitmapCode, {1, 1, 3}, {30, 40, 15, 2, 0.8}},
  };
  const double base[3] = {10, 20, 0};
  for (const Case& c : cases) {
    Symbol_Record r{};
    r.w[yv::symbol::kCode] = c.code;
    const double a = c.degrees * kPi / 180.0;
    Pack_Scale_Pair(r.w[yv::symbol::kDirection], std::cos(a), std::sin(a));
    r.setDbl(yv::symbol::kPosition, 30), r.setDbl(yv::symbol::kPosition + 2, 40);
    r.setDbl(yv::symbol::kPosition + 4, 5);
    r.setDbl(yv::symbol::kHeight, 2), r.setDbl(yv::symbol::kWidthRatio, 0.8);
    Scale_Symbol_Record(r, base, c.f);
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kPosition), c.expected.x) << c.name;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kPosition + 2), c.expected.y) << c.name;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kPosition + 4), c.expected.z) << c.name;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kHeight), c.expected.first) << c.name;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kWidthRatio), c.expected.second) << c.name;
  }
}

// A shear moves a symbol along X by its height above the base point and
// keeps its sizes; a shear of 0 leaves it.
TEST(SymbolScaling, AShearMovesOnlyThePosition) {
  for (const double shear : {0.5, 0.0, -1.0}) {
    Symbol_Record r{};
    r.w[yv::symbol::kCode] = kTextCode;
    r.setDbl(yv::symbol::kPosition, 30), r.setDbl(yv::symbol::kPosition + 2, 40);
    r.setDbl(yv::symbol::kHeight, 2), r.setDbl(yv::symbol::kWidthRatio, 0.8);
    Shear_Symbol_Record(r, 20, shear);
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kPosition), 30 + 20 * shear) << shear;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kPosition + 2), 40) << shear;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kHeight), 2) << shear;
    EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kWidthRatio), 0.8) << shear;
  }
}

// A program scales every point about the origin, selected or not, and the
// symbols with their sizes; one undo gives everything back. An axis scaled
// by 0 flattens the points and leaves a text's width ratio finite.
TEST_F(ScaleEntities, ScaleByFactorsScalesTheWholeDrawingAboutTheOrigin) {
  const int a = yv::test::makePoint(20, 30, 4), b = yv::test::makePoint(150, -5, 1);
  const int text = makeSymbolAt(30, 40, 0, 0, 2.0, 0.8);
  Set_Highlight_Suppressed(1);  // the program's selection: everything
  double fx = 2, fy = 3, fz = 0.5;
  Scale_By_Factors(fx, fy, fz);
  Set_Highlight_Suppressed(0);
  EXPECT_DOUBLE_EQ(pointXyz(a).x, 40);
  EXPECT_DOUBLE_EQ(pointXyz(a).y, 90);
  EXPECT_DOUBLE_EQ(pointXyz(a).z, 2);
  EXPECT_DOUBLE_EQ(pointXyz(b).x, 300);
  EXPECT_DOUBLE_EQ(pointXyz(b).y, -15);
  Symbol_Shown s = symbolOf(text);
  EXPECT_DOUBLE_EQ(s.x, 60);
  EXPECT_DOUBLE_EQ(s.y, 120);
  EXPECT_DOUBLE_EQ(s.first, 6) << "the height across the text, by fy";
  EXPECT_DOUBLE_EQ(s.second, 0.8 * 2 / 3) << "the length along it, by fx";
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(pointXyz(a).x, 20);
  EXPECT_DOUBLE_EQ(pointXyz(b).x, 150);
  EXPECT_DOUBLE_EQ(symbolOf(text).first, 2);
  Set_Highlight_Suppressed(1);
  fx = 1, fy = 0, fz = 1;
  Scale_By_Factors(fx, fy, fz);
  Set_Highlight_Suppressed(0);
  EXPECT_EQ(pointXyz(a).y, 0.0);
  s = symbolOf(text);
  EXPECT_EQ(s.first, 0.0);
  EXPECT_TRUE(std::isfinite(s.second));
}

}  // namespace

namespace {

// A circle on scaled points no longer keeps the extents it had: the next
// drawing finds them where it now lies, and so does the next selection.
TEST_F(ScaleEntities, ACircleOnScaledPointsLosesItsOldExtents) {
  const int n = yv::test::makeCircle(yv::test::makePoint(30, 30), yv::test::makePoint(35, 30));
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kLayer] = 1;
  Put_Circle(n);
  Draw_Circle_Entity(n, 0);
  Load_Circle(n);
  ASSERT_NEAR(Current.circle.rec.extents(yv::circle::kExtents).v[0], 35.0, 0.5);
  run(kUniform, {"2"});
  Load_Circle(n);
  const double xMax = Current.circle.rec.extents(yv::circle::kExtents).v[0];
  EXPECT_TRUE(xMax < -1e13 || std::fabs(xMax - 60.0) < 0.5) << xMax;
  Undo_Steps(1);
  Load_Circle(n);
  const double back = Current.circle.rec.extents(yv::circle::kExtents).v[0];
  EXPECT_TRUE(back < -1e13 || std::fabs(back - 35.0) < 0.5) << back;
}

}  // namespace
