/*
 * Converts lengths by way of inches: 36 points are 0.5 inch, which is 12.7 mm.
 */
#include "symbols/editor_units.h"

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
}  // namespace

double Mm_To_Inch(double x) { return x / kMmPerInch; }
double Inch_To_Mm(double x) { return x * kMmPerInch; }
double Point_To_Mm(double x) { return Inch_To_Mm(x / kPointsPerInch); }
double Mm_To_Point(double x) { return Mm_To_Inch(x) * kPointsPerInch; }
