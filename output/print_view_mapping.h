#pragma once
// The world-to-printer mapping of a printed page, worked out from plain
// numbers: the print range and its corners, Fit to Page or the scaling
// factor, the printer's resolution and page. Nothing here reads or writes
// the engine's records, so every case can be checked on its own.

namespace yv::print_view {

// The print areas and ranges the mapping tells apart.
inline constexpr int kAreaNormal = 1, kAreaWholeDrawing = 10, kAreaScreen = 11, kAreaComposed = 13;
inline constexpr int kRangeSubDrawing = 0, kRangeScreen = 1, kRangeWindow = 2;
inline constexpr double kMmPerInch = 25.4;
// A scaling factor this close to 1 prints as fitted, and a pixel aspect
// this close to 1 is square.
inline constexpr double kScaleTolerance = 0.01, kAspectTolerance = 0.01;

// The printer page in pixels.
struct Page_Metrics {
  double dpiX = 600, dpiY = 600;
  double width = 0, height = 0;                  // printable area
  double physicalWidth = 0, physicalHeight = 0;  // the sheet
  double offsetX = 0, offsetY = 0;               // of the printable area on the sheet
  double pixelAspect() const { return dpiY != 0 ? dpiX / dpiY : 1.0; }
};

// The composed drawing's sheet and the sub-drawing being printed.
struct Composed_Sheet {
  double width = 0, height = 0;           // of the sheet, millimetres
  double subScale = 1;                    // the sub-drawing's scale (its sign is a flag)
  double unitFactor = 1;                  // of the drawing unit
  double referenceX = 0, referenceY = 0;  // the composed drawing's reference point
  double positionX = 0, positionY = 0;    // the sub-drawing's place on the sheet
};

struct View_Input {
  int fitToPage = 1;
  double printScale = 1.0;
  int printArea = kAreaNormal;
  int range = kRangeSubDrawing;  // as resolved by the caller
  // The corners of the range in world units, in any order.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double baseScale = 1.0;
  // The lower-left corner of the drawing's extents.
  double extentsX = 0, extentsY = 0;
  Composed_Sheet sheet;
  Page_Metrics page;
};

struct View_Mapping {
  double xScale = 1, yScale = 1;    // pixels per world unit
  double xOrigin = 0, yOrigin = 0;  // world point at device (0, 0)
  double outputWidthScale = 1.0;
  int scaled = 0;
  // The clip rectangle's corners in pixels, before truncation.
  double clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// The width and height of the print window: the composed sheet, or the
// range's corners (divided by the base scale for a sub-drawing printed at
// scale).
void windowSize(const View_Input& in, double& width, double& height);
View_Mapping mapView(const View_Input& in);

// The printer's mapping origin: the lower-left corner of the printable area
// with Fit to Page, else that of the physical sheet.
void mappingOrigin(const Page_Metrics& page, int fitToPage, int& x, int& y);

// The clip rectangle in whole pixels and the region made for it.
struct Clip_Rect {
  int left = 0, bottom = 0, width = 0, height = 0;
};
Clip_Rect clipRect(double x0, double y0, double x1, double y1);
enum class Region_Kind { None, Empty, Rect };
struct Clip_Region {
  Region_Kind kind = Region_Kind::None;
  int left = 0, top = 0, right = 0, bottom = 0;  // device pixels, y down
};
struct Clip_Conditions {
  int fitToPage = 1, previewing = 0, blankPage = 0, printToFile = 0, range = 0;
};
Clip_Region clipRegion(const Clip_Rect& rect, double printableHeight, const Clip_Conditions& c);

// The offset of the printable area a bitmap is placed by: none with Fit to
// Page, else the physical offset x and the strip below the printable area.
void pageOffset(const Page_Metrics& page, int fitToPage, double& x, double& y);

}  // namespace yv::print_view
