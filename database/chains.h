#pragma once
#include <vector>
// Reference chains: every point's list of the entities that use it, and the
// point word lists of curves, planes and dimensions.

// Chain counters, reset by the clear of the drawing.
struct Chain_State {
  int bandHighest[8];  // highest index written in each band
  int nextNode;        // next node Append_Chain_Word allocates
  int curveOffset;     // chain offsets of curves, planes, dimensions
  int planeOffset;
  int dimensionOffset;
  int pointMarking;  // selection point-marking mode (Remove_Point_Refs adds 1000)
};
extern Chain_State Chains;

void Get_Chain_Node(int n, int& word, int& next);
void Put_Chain_Node(int n, int word, int next);
void Append_Chain_Word(int word, int& node);
void Get_Chain_Words(int node, int* words, int max, int band, int& count);
void Remove_Point_Refs(int count, const int* points, int entityWord);
void Replace_Chain_Word(int cls, int n, int oldWord, int newWord);
void Delete_Point_Record(int p);
// Copies the point words of curve n (class 3), dimension n (7) or plane n
// (others) into the curve point list, skipping repeats of the word before.
void Collect_Chain_Points(int cls, int n, int& count);

namespace yv {
// The words of a chain from its head node, in order.
std::vector<int> chainWords(int node);
}  // namespace yv
