#pragma once
// Journalled stores of curves, circles, symbols, planes and dimensions: each
// writes the undo record of the change, then stores the current record; the
// point-word lists and texts journalled before and after a change; and the
// registration of entities with their points.
//
// Modes: 0 a new entity, 1 restored under its own number (the number is taken
// back), 2 take the before image only (nothing stored while journalling),
// 3 changed, with the before image of mode 2, any other value changed.
#include <string>
#include <vector>

void Put_Curve_J(int n, int mode);
void Put_Circle_J(int n, int mode);
void Put_Symbol_J(int n, int mode);
void Put_Plane_J(int n, int mode);
void Put_Dimension_J(int n, int mode);

// The point words of a curve (306 before a change with mode 2, else 307)
// and the outline of a plane (606 / 607); both store the current record.
void Put_Curve_Words_J(int n, int& count, int mode);
void Put_Plane_Words_J(int n, int& count, int mode);
// list: a count b, b old point words, a count c, c new point words.
// Journalled as 707; while replaying mode 1 switches the dimension's point
// words to the old list and mode 2 to the new one.
void Put_Dimension_Words_J(int n, int mode, int k, const int* list);
// The chain of compound plane n (its words up to the closing 0) and the
// drawing points it uses, journalled before (mode 2, 612) or after (other
// modes, 613, which also carries the points used before) a change of them:
// undo and redo write the journalled words back over the chain, and points
// the plane gains or loses gain or lose its reference. Undo lets go of the
// points the change added as soon as it meets 613, so that points the step
// made can go without taking the plane with them. A chain too long for one
// record leaves undo off (the journal could not restore it).
void Put_Plane_Chain_J(int n, int mode, const std::vector<int>& points = {},
                       const std::vector<int>& before = {});
// Text of symbol n (up to 512 characters): mode 1 journals the text before a
// change (508); other modes journal 509 and store the text.
void Store_Text_J(int n, int mode, const std::string& text, int length);

// Point-word lists and registration with points.
void Get_Curve_Words(int n, int& count);  // into integer work array 1 from entry 1
// Plane n's chain words as stored, into integer work array 1 from entry 1.
void Get_Plane_Words(int n, int& count);
void Store_Curve_Words(int n, const int* words, int count);
void Register_Curve_Points(int n);
void Register_Circle_Points(int n);
void Register_Symbol_Points(int n);
void Plane_Anchor_Ref(int n, int mode);
void Register_Plane_Points(int n);
void Store_Plane_Words(int n, int count);  // outline words 1..count of work array 1
// The names the surface tools use: the outline journalled before (mode 2,
// 606) or after (607) a change, and the outline words 1..count of work
// array 1 written over the plane's chain with the plane registered with
// their points and its reference point.
inline void Journal_Plane_Points(int n, int& count, int mode) { Put_Plane_Words_J(n, count, mode); }
inline void Rewrite_Plane_Chain(int n, int count) { Store_Plane_Words(n, count); }
void Get_Dimension_Points(int n, int& count, int* list, int flag);
void Register_Dimension_Point_List(int n, const int* list, int count);
void Register_Dimension_Points(int n);

// Duplicate-symbol reports per entity command.
struct Duplicate_Report_State {
  int counter;  // reset at the end of each entity command
  int limit;    // 5 at start; 0 reports nothing
};
extern Duplicate_Report_State Duplicate_Reports;

namespace yv {
inline constexpr int kDimensionListRoom = 4096;
}  // namespace yv
