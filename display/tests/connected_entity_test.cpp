// The chain search: at a point, the unwritten selected line of the
// preferred style or colour first, else the first line, else an arc that
// starts or ends there; written (marked) and unselected entities are passed
// over.
#include "display/connected_entity.h"

#include <gtest/gtest.h>

#include <string>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"

namespace {

using yv::test::makeLine;
using yv::test::makePoint;

// Each test starts with an empty preference and every entity counted as selected, so a test that
// needs a real selection list has to switch suppression off itself.
class ConnectedEntity : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetLayerTable();
    Connected_Entity_Preference = Connected_Entity_Preference_Record{};
    Set_Highlight_Suppressed(1);  // every entity selected
  }
  // Suppression is global state, so it is put back to 0 here or it would carry over into later
  // tests.
  void TearDown() override { Set_Highlight_Suppressed(0); }
  static int styled(int a, int b, int style) {
    const int n = makeLine(a, b);
    Set_Line_Attr(n, style);
    return n;
  }
  // Marks an arc as written by negating its centre word. Calling it on a marked arc would clear
  // the mark again.
  static void markCircle(int n) {
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kCentre] = -Current.circle.rec.w[yv::circle::kCentre];
    Put_Circle(n);
  }
};

TEST_F(ConnectedEntity, LinesOfThePreferredPenComeFirstThenArcs) {
  const int hub = makePoint(0, 0);
  const int east = makePoint(10, 0), north = makePoint(0, 10), centre = makePoint(-5, 0);
  const int arcEnd = makePoint(-5, 5);
  const int first = styled(hub, east, 2);
  // Runs from north to hub, the reverse of the first line, so the search must also match a line's
  // second point and return its first as the other end.
  const int preferred = styled(north, hub, 5);
  // Both ends lie 5 from the centre (-5, 0), and the arc starts at the hub, so the other end
  // expected is arcEnd.
  const int arc = yv::test::makeCircle(centre, hub, arcEnd);
  struct Case {
    const char* what;
    int style;
    int markFirst, markPreferred, markArc;
    int entity, otherEnd;
  } cases[] = {
      {"the preferred style is taken at once", 5, 0, 0, 0, preferred, north},
      {"no preference: the first line", 9, 0, 0, 0, first, east},
      {"a written line is passed over", 5, 0, 1, 0, first, east},
      {"no line left: the arc, negative, from its start", 5, 1, 1, 0, -arc, arcEnd},
      {"nothing left", 5, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connected_Entity_Preference.style = c.style;
    // Held at -1 in every case, so the style is the only preference that varies.
    Connected_Entity_Preference.colour = -1;
    if (c.markFirst) Flip_Line_Flag(first);
    if (c.markPreferred) Flip_Line_Flag(preferred);
    if (c.markArc) markCircle(arc);
    int entity = 0, other = 0;
    Find_Connected_Entity(hub, entity, other);
    EXPECT_EQ(entity, c.entity);
    EXPECT_EQ(other, c.otherEnd);
    // Marks off again for the next case.
    for (int n : {first, preferred}) {
      // The mark is the sign of the first point word. Taking its absolute value leaves an unmarked
      // line as it was, so the loop need not know which marks the case set.
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      Put_Line_Points(n, std::abs(p1), p2);
    }
    Load_Circle(arc);
    Current.circle.rec.w[yv::circle::kCentre] = std::abs(Current.circle.rec.w[yv::circle::kCentre]);
    Put_Circle(arc);
  }
}

// A line outside the selection list does not continue a chain.
TEST_F(ConnectedEntity, AnUnselectedLineIsNotFound) {
  const int hub = makePoint(0, 0);
  // Made before the selected line, so taking simply the first line at the hub would return this
  // one.
  const int outside = makeLine(hub, makePoint(10, 0));
  const int inside = makeLine(makePoint(0, 10), hub);
  Set_Highlight_Suppressed(0);
  // The list is filled directly, so both counts must be set to match its single entry.
  Selection_State.store = {inside};
  Selection_State.nonPoint = Selection_State.count = 1;
  Selection_State.cacheClass = 0;
  int entity = 0, other = 0;
  Find_Connected_Entity(hub, entity, other);
  EXPECT_EQ(entity, inside);
  (void)outside;
}

}  // namespace
