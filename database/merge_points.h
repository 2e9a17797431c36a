#pragma once
// Merging two points: every entity that uses the second point uses the first
// instead and the second is deleted (after the user agrees), as one set of
// journalled changes that undo gives back whole. And the change of one point
// number an entity holds, with the two points' chains.

namespace yv::point_merge {
inline constexpr int kQuestion = 1367;
}  // namespace yv::point_merge

// The merge question's answer, kept as the default of the next question.
struct Point_Merge_State_Record {
  int lastAnswer = 0;
};
extern Point_Merge_State_Record Point_Merge_State;

void Merge_Points(int a, int b);
// slot holds a point number of the entity named by entityWord: it becomes
// newPoint and the entity's reference moves to newPoint's chain.
void Move_Point_Ref(int& slot, int newPoint, int entityWord);
// Every word of the chain from node whose magnitude is b becomes a, its sign
// kept.
void Replace_Point_In_Chain(int a, int b, int node);
// done: 1 when the routine took the entity's word out of b's chain.
void Merge_Point_In_Line(int n, int a, int b, int& done);
void Merge_Point_In_Circle(int n, int a, int b, int& done);
void Merge_Point_In_Plane(int n, int a, int b, int& done);
void Merge_Point_In_Dimension(int n, int a, int b, int& done);
void Merge_Point_In_Curve(int n, int a, int b, int& done);
// The symbol's tie points that are b become a (a tie keeps its
// no-lengthening mark).
void Merge_Point_In_Symbol(int n, int a, int b, int& done);
