// Registration of entities in the reference chains of the points they use.
#include <cstdlib>

#include "database/chains.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/records.h"

using namespace yv;

namespace {
// Any depth above zero stops the wrappers below; Add_Ref_To_Point does not test it, so a direct
// call still registers.
bool registrationStopped() { return Point_Switches.definitionLoadDepth > 0; }
}  // namespace

// Walks the chain from the node numbered like the point to the closing node, whose word is 0, and
// appends the entity there. Meeting the same word on the way ends the call, so registering twice
// leaves one reference.
void Add_Ref_To_Point(int point, int entityWord) {
  if (point == 0 || Point_Switches.bulkLoad != 0) return;
  int node = std::abs(point);
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  for (;;) {
    if (word == entityWord) return;
    if (word == 0) break;
    if (next == 0) {
      // A chain that lost its closing node gets a new one.
      next = yv::takeNextNode();
      Put_Chain_Node(node, word, next);
      // The new node has to read as word 0, since that is what ends the walk on the next pass.
      Put_Chain_Node(next, 0, 0);
    }
    node = next;
    Get_Chain_Node(node, word, next);
  }
  Append_Chain_Word(entityWord, node);
}

void Add_Line_Ref_To_Points(const int* points, int line) {
  if (registrationStopped()) return;
  Add_Ref_To_Point(std::abs(points[0]), line);
  Add_Ref_To_Point(std::abs(points[1]), line);
}

void Add_Curve_Ref_To_Point(int point, int n) {
  if (!registrationStopped()) Add_Ref_To_Point(point, kCurveWordBase + n);
}

void Add_Circle_Ref_To_Point(int point, int n) {
  if (!registrationStopped() && point >= 1) Add_Ref_To_Point(point, kCircleWordBase + n);
}

void Add_Arc_Ref_To_Points(int centre, int start, int end, int n) {
  if (registrationStopped()) return;
  Add_Ref_To_Point(centre, kCircleWordBase + n);
  Add_Ref_To_Point(start, kCircleWordBase + n);
  // With centre 4, start 7 and end 7 the arc is registered with points 4 and 7 only.
  if (end != 0 && end != start) Add_Ref_To_Point(end, kCircleWordBase + n);
}

void Add_Symbol_Ref_To_Point(int point, int n) {
  if (!registrationStopped()) Add_Ref_To_Point(point, kSymbolWordBase + n);
}

void Add_Plane_Ref_To_Point(int point, int n) {
  if (!registrationStopped()) Add_Ref_To_Point(point, kPlaneWordBase + n);
}

void Add_Dimension_Ref_To_Point(int point, int n) {
  if (!registrationStopped()) Add_Ref_To_Point(point, kDimensionWordBase + n);
}

// Starts the list at the dimension's head node; when registration is stopped, node keeps the
// caller's value.
void Store_Dimension_Point_Chain(const int* points, int n, int count, int& node) {
  if (registrationStopped()) return;
  node = Chains.dimensionOffset + n;
  Append_Dimension_Points(points, n, count, node);
}

void Append_Dimension_Points(const int* points, int n, int count, int& node) {
  if (registrationStopped()) return;
  for (int i = 0; i < count; ++i) {
    // The chain keeps the sign while the reference drops it: -12 is stored as -12 and registered
    // with point 12.
    Append_Chain_Word(points[i], node);
    Add_Dimension_Ref_To_Point(std::abs(points[i]), n);
  }
}
