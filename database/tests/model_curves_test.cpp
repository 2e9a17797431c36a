// Curves built by the model readers: stored with the current layer and the
// kind word of their order, journalled so that one undo takes the curve
// away, and refused on a layer the user may not edit; the points and lines
// the readers make.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/utilities.h"
#include "database/tests/dialog_windows.h"
#include "graphics/attribute_words.h"

using namespace yv;
using namespace yv::test;

namespace {

class ModelCurves : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  // A curve of the order over three new points.
  static int readerCurve(int order) {
    const int points[3] = {makePoint(0, 0), makePoint(5, 5), makePoint(10, 0)};
    Journal_Step(0);
    int curve = 0, node = 0;
    Begin_Model_Curve(order, curve, node);
    if (curve == 0) return 0;
    for (int p : points) {
      Add_Curve_Ref_To_Point(p, curve);
      Append_Chain_Word(p, node);
    }
    End_Model_Curve();
    return curve;
  }
};

TEST_F(ModelCurves, ACurveIsStoredWithItsKindAndTheCurrentLayerAndOneUndoTakesItAway) {
  struct Case {
    int order;
    int kind;
  } cases[] = {{-10, curve::kPointToPoint}, {3, 34}, {4, 44}};
  for (const Case& c : cases) {
    clearDrawingState();
    resetLayerTable();
    std::string name = fixedField("MODEL", 32);
    Find_Or_Add_Layer(name, 1);
    const int layer = Layer_Table.current;
    const int curve = readerCurve(c.order);
    ASSERT_GT(curve, 0) << c.order;
    EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 1) << c.order;
    Load_Curve(curve);
    int kind = 0, high = 0;
    Split_Halves(Current.curve.rec.w[curve::kKind], kind, high);
    EXPECT_EQ(kind, c.kind) << c.order;
    EXPECT_EQ(Layer_Of_Word(Current.curve.rec.w[curve::kLayer]), layer) << c.order;
    EXPECT_EQ(chainWords(curve + Chains.curveOffset).size(), 3u) << c.order;
    Undo_Steps(1);
    EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 0) << c.order << ": undo takes the curve away";
  }
}

TEST_F(ModelCurves, ALayerTheUserMayNotDrawOnRefusesTheCurve) {
  Layer_Table.state[Layer_Table.current] = 0;
  yv::test::clickInDialog(yv::prompt_form::kNo);  // do not draw on the layer that is off
  EXPECT_EQ(readerCurve(3), 0);
  End_Model_Curve();  // a reader that ends the curve anyway stores nothing
  EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(ModelCurves, AReaderPointIsPlacedWhereItIsGivenAndALineJoinsTwo) {
  Journal_Step(0);
  const double a[3] = {1, 2, 3}, b[3] = {7, 2, 3};
  int p = 0, q = 0, line = 0;
  New_Point_Unjournalled(a, p);
  New_Point_Unjournalled(b, q);
  ASSERT_GT(p, 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(q, x, y, z);
  EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{7, 2, 3}));
  Add_Line_Numbers(p, q, line);
  EXPECT_GT(line, 0);
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  EXPECT_EQ(std::abs(p1) + std::abs(p2), p + q);
}

}  // namespace
