#pragma once
// One placement of the composed drawing drawn on its sheet: the database is
// emptied, the placement's sub-drawing read into it from its store, scaled
// and placed on the sheet, drawn on top of what is already there, and the
// database emptied again.

// entry: the placement number, taken by its magnitude (the append steps
// pass it negative). x0, y0: the device origin of the sheet; ux, uy: the
// sheet units per pixel, as Fit_View_To_Window gives them. status 0 drawn
// (or skipped as inactive), else the failure's status. Whatever happens,
// the drawing's pen map and scales are put back and the database is empty
// afterwards.
void Draw_Sub_Drawing_Entry(int entry, int x0, int y0, double ux, double uy, int& status);

namespace yv::sub_drawing {
// Failures of Draw_Sub_Drawing_Entry besides those of the store.
inline constexpr int kNoSuchPlacement = 1, kNotAllowed = 2, kNoStoredView = 3;

// What the placing on the sheet needs of a placement's sub-drawing, in its
// own units: its extents and its sheet box ({x max, x min, y max, y min}
// each), the origin of its sheet and its own drawing scale.
struct Placement_Extent {
  double extents[4] = {};
  double sheetBox[4] = {};
  double origin[2] = {};
  double ownScale = 0.0;
};
// Reads placement k's sub-drawing from its store through the merge, as
// Draw_Sub_Drawing_Entry reads it, and takes its extent; the database is
// empty again and the drawing's pens and scales are as before. status 0
// read, else the failure's status.
void readPlacementExtent(int k, Placement_Extent& extent, int& status);
// Reads placement k's sub-drawing by itself into the database, emptied
// first (the composition kept), from its store entry through the quiet
// merge, its attributes and control file with it; the store is closed
// again and the sub-drawing stays for the caller, who empties the database
// when done. ownScale: the sub-drawing's own drawing scale. status 0 read,
// else the failure's status.
void readPlacementAlone(int k, double& ownScale, int& status);
}  // namespace yv::sub_drawing
