#pragma once
// The engine side's header step of an import: the header values, the
// translation offset of a drawing far from the origin, and the table step.
#include <string>

#include "exchange/import_file.h"

struct Dxf_Header_Step_Record {
  int offsetFlag = 0;               // 1 while the base point is applied as offset
  double basePoint[3]{};            // the kept base point
  double offset[3]{};               // the translation offset (the negated base point)
  double extMin[3]{}, extMax[3]{};  // the kept extents (0 when cleared)
  double limits[4]{};               // the kept model limits: x min, y min, x max, y max
  int limitsGiven = 0;
  double paperLimits[4]{};  // kept for the layouts
  int paperLimitsGiven = 0;
  Dwg_Header_Values header;  // the values handed through to the import's entry
  int xrefPass = 0;          // 1 while an external reference is translated
  // The *ACTIVE view kept for the final view: bit 2 it exists, bit 1 it is
  // a 3D view; its centre, size, direction and further values; its twist.
  int activeViewFlags = 0;
  double activeView[12]{};
  double viewTwist = 0;
  // The view matrix the header's 3D view gave viewport 1.
  double viewMatrix[16]{};
};
extern Dxf_Header_Step_Record Dxf_Header_Step;

// Sets the offset from the current point when any of its coordinates
// exceeds 1 in magnitude, else clears it.
void Set_Dxf_Offset();
namespace yv::dxf {
// The offset and its flag from the current point, without storing it:
// true when the point lies more than 1 from the origin along an axis.
bool takeOffsetFromCurrentPoint();
}  // namespace yv::dxf
// Puts the offset into the current-record reals after the current point.
void Store_Dxf_Offset(const double (&offset)[3]);
// The header step: offset, header values, limits and extents.
void Dxf_Header(int& status);
// The end step: the kept offset, or one worked out for a drawing lying
// wholly more than 10000 from the origin when UseOffset is on.
void Dxf_Apply_Offset();
// Sets the display factor and the drawing scale 1.
void Dxf_Display_Factor(const double (&values)[2]);
// The table step: the conversion side's table pass and the line types
// (status 2 when the pass failed).
void Dxf_Line_Types(int& status);
// The user coordinate systems, the *ACTIVE view and the header's 3D view.
void Dxf_Axes();
void Dxf_Active_View();
// Gives viewport 1 the header's view (twist in degrees): a plain view, or
// a parallel 3D one when the view is not a plan; nothing during an
// external reference's pass, nor in mode 0 when paper space was found.
void Dxf_3D_View(double twist, int mode);
// The size in bytes of the named file (0 when it cannot be opened); the
// name is left in text slot 1.
long Dxf_File_Exists(const char* name);
// The attribute control file of the import and the extended data of the
// current entity as attribute records.
void Dxf_Open_NGA_File(int& status);
namespace yv {
// The control file's name from the import's file name: no folder, no
// three-character extension, at most 8 characters, upper case, ".YVA".
std::string ngaFileName(const std::string& importName);
}  // namespace yv
void Dxf_Xdata_As_NGA(int flags, int kind, int number, int& status);
