#pragma once
// The printed page's view: the printer metrics it was mapped for, the
// range and area printed, the clip, and the screen view saved while the
// page is drawn.
#include "output/print_view_mapping.h"

struct Print_Page_View_Record {
  yv::print_view::Page_Metrics page;
  int printArea = yv::print_view::kAreaNormal;
  int printRange = yv::print_view::kRangeSubDrawing;
  double printWindow[4] = {};  // the picked window: x min, y min, x max, y max
  int currentSubDrawing = 0;   // while a composed drawing prints
  yv::print_view::Clip_Rect clip;
  yv::print_view::Clip_Region region;
  int originX = 0, originY = 0;  // the printer mapping's viewport origin
  // The screen view saved by the first mapping of the page.
  double savedXScale = 1, savedYScale = 1, savedXOrigin = 0, savedYOrigin = 0;
  int viewSaved = 0;
  // The entity drawing's no-culling override and draw-all switch as they
  // were before the page's range changed them (-1: not changed).
  int savedNoCulling = -1, savedDrawAll = -1;
  // The pen widths of the 32 line-style codes in printer pixels, and
  // whether they were converted for this page.
  int penWidths[32] = {};
  int penWidthsDone = 0;
  double mmPerPixel = 0;
  // The printing progress last shown (percent).
  int progress = 0;
  // How often a page's view was mapped and the screen view asked back
  // since the start (the framing of multi-page prints is traced by them).
  int mappings = 0, restores = 0;
};
extern Print_Page_View_Record Print_Page_View;

// The width and height of the print window the next mapping uses.
void Print_Window_Size(double& width, double& height);
// The clip rectangle in printer pixels.
void get_print_clip(int& left, int& bottom, int& width, int& height);
// The clip rectangle, the printable size and the mapping's viewport origin
// (for symbols clipped on the page).
void get_print_layout(int& left, int& bottom, int& width, int& height, int& pageWidth,
                      int& pageHeight, int& originX, int& originY);
// The offset bitmaps are placed by (see pageOffset).
void get_page_offset(double& x, double& y);
// The printer's mapping origin for the page.
void set_print_mapping(int& status);

namespace yv::print_view {
// A line-style width in printer pixels.
int printerPenWidth(double millimetres, double mmPerPixel, double widthScale);
// The progress shown: a composed drawing's share by its sub-drawings.
int progressShown(int percent, int printArea, int subDrawing, int subDrawings);
}  // namespace yv::print_view
