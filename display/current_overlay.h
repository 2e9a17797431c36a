#pragma once
// The highlight overlay of the current element: markers over the symbols
// of a category, the plane centroids, the dimension points or the curve
// points, drawn so that a second drawing removes them. It shows while the
// pointer is inside the current view and goes when it leaves or a command
// begins.

namespace yv::overlay {
// Overlay kinds (Regeneration_State.overlayKind).
inline constexpr int kNone = 0, kCurvePoints = 3, kSymbols = 5, kPlaneCentroids = 6,
                     kDimensionPoints = 7;
// Show_Current_Overlay modes.
inline constexpr int kPointerMoved = 0, kAfterRegeneration = 1, kCommandBegins = 2;
// Symbol categories.
inline constexpr int kPlainAndCodes = 1, kReferences = 2, kAllButBitmaps = 3, kBitmaps = 4,
                     kPlainAndBitmaps = 5, kBitmapsToo = 6, kEverySymbol = 7, kLinkSymbols = 64,
                     kEditorTexts = 88, kLinksWithoutStep = 164;
inline constexpr int kQuietOffset = 10000, kQuietFrom = 9800;
inline constexpr int kFoundNoneMessage = 3345, kNoReferencesMessage = 3346, kNoLinksMessage = 3347,
                     kNoBitmapsMessage = 3344;
}  // namespace yv::overlay

struct Current_Overlay_State_Record {
  int excludedCurve = 0;  // kind 3: the curve being worked on
  int clean = 1;          // 1 while the overlay is not on the screen
  // The symbol marking: the last category, the counts of the last pass and
  // whether it found nothing.
  int lastCategory = 0;
  int marked = 0, hidden = 0;
  int noneFound = 0;
};
extern Current_Overlay_State_Record Current_Overlay_State;

// Mode 1 after a regeneration, 2 when a command begins, 0 when the pointer
// moves into or out of the current view.
void Show_Current_Overlay(int mode);
// Regeneration's hook: nothing to do.
int Overlay_Hook();
void Mark_Plane_Centroids();
void Mark_Dimension_Points();
void Mark_Curve_Points_Overlay(int excluded);
// all 0 marks at most six points of a long curve: the first two, those at
// one and two thirds and the last two.
void Mark_Curve_Points(int curve, int all);
// Dimension d's first point, and its second when its type is 3.
void Mark_Dimension_Point_Pair(int d);
// Mark_Curve_Points over the current curve range but the excluded curve,
// without the viewport and pen set-up of a marking pass.
void Mark_Other_Curves(int excluded);
// 1 when symbol s is a text block of the rich-text editor.
int Is_Editor_Text_Block(int s);
// result 0 when point p is the first point of a dimension of the current
// range, or its second point when the dimension pairs its points; else 1.
void Point_Free_Of_Dimensions(int p, int& result);

namespace yv {
// Called with the mode at every Show_Current_Overlay (nullptr: nobody).
using Overlay_Observer = void (*)(int mode);
void observeOverlayShows(Overlay_Observer observer);
}  // namespace yv
