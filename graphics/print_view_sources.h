#pragma once
// What the printed page's mapping reads of the drawing: the base scale and
// drawing unit, the drawing's extents in the view, the drawing window's
// corners in world units and the composed drawing's sheet with the
// placement of one of its sub-drawings.

struct Print_View_Sources {
  double baseScale = 1.0;
  double unitFactor = 1.0;
  // The drawing in the view: x min, y min, x max, y max (all 0 when empty).
  double extents[4] = {};
  // The drawing window's corners (0, 0) and (width, height) in world units.
  double screen[4] = {};
  double sheetWidth = 0, sheetHeight = 0;
  int subDrawings = 0;
  double subScale = 1.0, subX = 0, subY = 0;  // of the sub-drawing asked for
};

// subDrawing: 1-based index of the composed drawing's sub-drawing (any
// other value leaves its placement at scale 1, position 0).
void Gather_Print_View_Sources(int subDrawing, Print_View_Sources& out);

// The no-culling override and the draw-all switch of the entity drawing: a
// printed range beyond the screen must not lose the entities that lie
// outside the screen's view.
void Get_Print_Culling(int& noCulling, int& drawAll);
void Set_Print_Culling(int noCulling, int drawAll);
