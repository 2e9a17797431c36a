#pragma once
#include <array>

// Edit > Delete Block and Delete Entity: deleting what the selection, a box
// or a fence holds, limited to the kinds ticked and to number ranges; and
// Edit > Delete Undisplayed Entities: deleting every hidden (or every shown)
// entity without a selection. Each run is one undo step.

namespace yv::filtered_delete {
inline constexpr int kTitle = 2144;
inline constexpr int kWholeRangeMessage = 301, kNotShownQuestion = 717, kHiddenKeptMessage = 248;
inline constexpr int kSelectPrompt = 810, kFromMessage = 704, kToMessage = 705;
// The dialog's items, in order: lines, curves, circles, planes, symbols,
// texts, dimensions, points, inside or outside.
inline constexpr int kItems = 9;
inline constexpr int kItemLabels[kItems] = {1607, 1608, 1609, 1610, 1611, 1606, 1612, 1613, 1614};
inline constexpr int kLines = 0, kCurves = 1, kCircles = 2, kPlanes = 3, kSymbols = 4, kTexts = 5,
                     kDimensions = 6, kPoints = 7, kArea = 8;
inline constexpr char kChoiceLetters[] = "+-+-+-+-+-+-+-+-IO";
// Sub-options of the menu preset: 2 answers yes to the not-shown question,
// 7 picks the entities one at a time.
inline constexpr int kAnswerYesSub = 2, kPickSub = 7;
// Filter codes of the symbol item combinations.
inline constexpr int kSymbolsOnly = 5, kTextsOnly = 25, kSymbolsAndTexts = 75;

// The kinds a run deletes, as the dialog left them.
struct Kind_Run {
  int mode = 0;                      // 1 whole ranges, else a range asked per kind
  std::array<bool, kItems> on = {};  // the kind items; on[kArea]: outside the area
  bool fullRedraw = false;           // set when the picture must be drawn again
};
// Deletes what the current selection holds of the kinds switched on, in the
// order dimensions, planes, lines, curves, circles, symbols, points; stops
// at a cancelled range question.
void deleteByKinds(Kind_Run& r);
}  // namespace yv::filtered_delete

// Mode 1 takes each kind's whole number range, any other mode asks a range
// per kind.
void Delete_Filtered_Entities(int mode);
// Deletes every line, curve, circle, plane, dimension and symbol whose hidden
// state is h, then the free points (asking first unless q is 1 or a drawing
// import runs). Inside the caller's undo step.
void Delete_Entities_By_Visibility(int h, int q);
// The same as one undo step, with the usage shown and the picture redrawn.
void Delete_Hidden_Entities(int h, int q);
// Mode 1 gives first and last; otherwise asks from (704) and to (705);
// status 1 when an answer was cancelled.
void Ask_Number_Range(int mode, int first, int last, int& from, int& to, int& status);
