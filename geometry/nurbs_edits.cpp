// B-spline entities after a move, a copy or a rewrite of a plane's points.
#include "database/model_entities.h"
#include "database/work_arrays.h"
#include "geometry/nurbs_entities.h"

namespace {

// Replaces each control's point by its moved or copied twin (work array 1)
// where there is one, or by entry i + 1 when renumbering, and registers the
// plane with the points.
void replacePoints(int n, int plane, bool renumber) {
  for (int i = 0; i < n; ++i) {
    int& p = Nurbs_Point_List.numbers[i];
    if (renumber) {
      p = Get_Work_Int_1(i + 1);
    } else if (const int moved = Get_Work_Int_1(p); moved != 0) {
      p = moved;
    }
    Add_Plane_Ref_To_Point(p, plane);
  }
}

void surface(int source, int plane, int target, bool renumber) {
  int head = source;
  Nurbs_Surface* s = Read_Nurbs_Surface(head);
  if (s == nullptr) return;
  replacePoints(s->n_u * s->n_w, plane, renumber);
  Write_Nurbs_Surface(*s, target);
  Free_Nurbs_Surface(s);
}

void curve(int source, int plane, int target, bool renumber) {
  int head = source;
  Nurbs_Curve* c = Read_Nurbs_Curve(head);
  if (c == nullptr) return;
  replacePoints(c->n, plane, renumber);
  Write_Nurbs_Curve(*c, target);
  Free_Nurbs_Curve(c);
}

}  // namespace

void Move_Nurbs_Surface(int plane, int head) { surface(head, plane, head, false); }
void Copy_Nurbs_Surface(int oldHead, int newPlane, int newHead) {
  surface(oldHead, newPlane, newHead, false);
}
void Move_Nurbs_Curve(int plane, int head) { curve(head, plane, head, false); }
void Copy_Nurbs_Curve(int oldHead, int newPlane, int newHead) {
  curve(oldHead, newPlane, newHead, false);
}
void Renumber_Nurbs_Surface(int plane, int head) { surface(head, plane, head, true); }
void Renumber_Nurbs_Curve(int plane, int head) { curve(head, plane, head, true); }
