/*
 * Checks that toggling a circle's mark negates the centre word in its stored record and that a
 * second toggle restores it, reading the record back after each step.
 */
#include <gtest/gtest.h>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/view_transforms.h"

namespace {

using CircleMark = yv::test::FreshDrawing;

int storedCentreWord(int n) {
  Load_Circle(n);
  return Current.circle.rec.w[yv::circle::kCentre];
}

TEST_F(CircleMark, TogglingTurnsTheStoredCentreWordOver) {
  const int centre = yv::test::makePoint(0, 0);
  const int n = yv::test::makeCircle(centre, yv::test::makePoint(5, 0));
  // Shares its centre point with circle n, so a toggle working through the point would show here.
  const int other = yv::test::makeCircle(centre, yv::test::makePoint(7, 0));
  Toggle_Circle_Mark(n);
  EXPECT_EQ(storedCentreWord(n), -centre);
  EXPECT_EQ(storedCentreWord(other), centre) << "only circle n is marked";
  Toggle_Circle_Mark(n);
  EXPECT_EQ(storedCentreWord(n), centre);
}

}  // namespace
