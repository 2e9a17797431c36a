// The two coordinate files of the hidden-line view: FACETS.XYZ (unit 4)
// with its facets in view coordinates, and HIDELINE.XYZ (unit 16) with the
// drawn segments relative to the model origin.
#include "solids/hidden_line_files.h"

#include <string>

#include "base/engine_reset.h"
#include "base/units.h"
#include "console/conversions.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "solids/facet_file.h"

YV_ENGINE_RECORD(Hidden_Line_File_Record, Hidden_Line_File);

namespace {
constexpr int kFacetUnit = yv::facets::kFacetFileUnit, kLineUnit = yv::hidden::kLineFileUnit;

std::string shortReal(double v) {
  std::string text;
  int length = 0;
  Real_To_Text(v, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}
}  // namespace

void Write_Facet_File_Head(int pen, int vertices) {
  int status = 0;
  Unit_Write_Formatted(kFacetUnit, "(I3,1X,I3,1X,I1)", {pen, vertices, 0}, status);
}

void Write_Facet_File_Vertex(double x, double y, double depth) {
  const double eye = View3D_State.currentEyeDistance;
  int status = 0;
  // "(3(A,1X))": the blank after the last text ends the line too.
  Unit_Write_Formatted(kFacetUnit, "(3A)",
                       {shortReal(x) + " ", shortReal(y) + " ", shortReal(depth + eye) + " "},
                       status);
}

void Write_Facet_File_End(int facets) {
  int status = 0;
  Unit_Write_Formatted(kFacetUnit, "(A8,1X,I4)", {"**** END", facets}, status);
}

void Write_Line_File_Head() {
  double x = 0, y = 0, z = 0;
  View_Transform_Point(x, y, z);
  Hidden_Line_File.x0 = x;
  Hidden_Line_File.y0 = y;
  int status = 0;
  Unit_Write_Line(kLineUnit, "**** LINXYZ  9999 COORDS", status);
}

void Write_Line_File_Segment_Head(int pen, int styleCode) {
  int status = 0;
  Unit_Write_Formatted(kLineUnit, "(3i6)", {pen, 0, styleCode}, status);
}

void Write_Line_File_Point(double x, double y) {
  const double dx = x - Hidden_Line_File.x0, dy = y - Hidden_Line_File.y0, zero = 0.0;
  int status = 0;
  Unit_Write_List(kLineUnit, {dx, dy, zero}, status);
}

void Write_Line_File_End() {
  int status = 0;
  Unit_Write_Line(kLineUnit, "**** END", status);
}
