#pragma once
// Cubic Bezier surfaces: the bicubic patch (plane kinds 8 and 61, a 4 x 4
// control net) and the rotated surface (kinds 9 and 62: two axis points and
// a cubic profile turned once about the axis). They are drawn as two
// families of curves, exported as smoothed polygon meshes while a DXF/DWG
// export runs, and cut into quadrilateral facets.
#include <string>

struct Bezier_Options_Record {
  int flags = 0;  // 0x1 rotated: control polygon; 0x2 rotated: profile only; 0x4 patch: control net
  int rotated_draw_steps = 6;
  int rotated_facet_steps = 6;
  int patch_draw_steps = 6;
  int patch_facet_steps = 6;
};
extern Bezier_Options_Record Bezier_Options;

namespace yv::bezier {
inline constexpr int kShowRotatedPolygon = 0x1;
inline constexpr int kProfileOnly = 0x2;
inline constexpr int kShowPatchNet = 0x4;
inline constexpr int kMinSteps = 1, kMaxSteps = 100;
inline constexpr int kNetRows = 4, kNetColumns = 16;
inline constexpr int kExportVertexFlag = 72;
inline constexpr int kBezierSmoothing = 8;
inline constexpr int kControlLineStyle = 3;
// The cubic circle factor 4 (sqrt 2 - 1) / 3.
inline constexpr double kCircleFactor = 0.5522847498307935;
}  // namespace yv::bezier

// The control net of the surface being worked on: 4 rows of 16 points.
struct Bezier_Patch_Net_Record {
  double p[yv::bezier::kNetRows][yv::bezier::kNetColumns][3];
};
extern Bezier_Patch_Net_Record Bezier_Patch_Net;
// Set while the current call writes a mesh to the export instead of drawing.
extern int Bezier_Export_Flag;

// Mode 1 (draw, or export when export is non-zero) and the facet form of
// each kind. Point arrays hold 6 (rotated) or 16 (patch: 4 i + j is row i,
// column j) points; extents (six doubles, may be null) widen by every point.
void Draw_Rotated_Bezier_Surface(const double* x, const double* y, const double* z, double* extents,
                                 int exportMesh);
void Facet_Rotated_Bezier_Surface(const double* x, const double* y, const double* z,
                                  double* extents);
void Draw_Bicubic_Bezier_Patch(const double* x, const double* y, const double* z, double* extents,
                               int exportMesh);
void Facet_Bicubic_Bezier_Patch(const double* x, const double* y, const double* z, double* extents);

// Builds the net of a rotated surface (four quarter patches); false when the
// axis has no length or the whole profile lies on the axis.
bool Build_Rotated_Bezier_Patches(const double* x, const double* y, const double* z,
                                  double* extents);
// Rows 0 .. s of the cubic Bernstein weights, rebuilt when s changes.
void Build_Bernstein_Table(int s);
// The cubic through P0 .. P3 at step i of the table.
void Eval_Cubic_Bezier(const double* p0, const double* p1, const double* p2, const double* p3,
                       int i, double* out);
// Draws the cubic in s steps, or writes its s + 1 mesh vertices while exporting.
void Draw_Cubic_Bezier(const double* p0, const double* p1, const double* p2, const double* p3,
                       int s);
// Reads a step count of the options dialog: valid when 0 < v < 101.
bool Read_Bezier_Steps(const std::string& text, int& value);

namespace yv {
// How often the Bernstein table was built.
int bernsteinBuilds();
// The accept step of the options dialog over the texts of its fields 14, 15,
// 8 and 9 (patch drawing, patch facets, rotated drawing, rotated facets):
// each valid value is stored as it is read; the first invalid one shows
// "Value out of range: [1 - 100]" with its text and stops (false), leaving
// the flags as they were; all valid stores the flags too.
bool acceptBezierOptions(const std::string texts[4], int flags);
}  // namespace yv

// The options dialog (Options menu): the control-net and profile switches
// and the four step counts. 1 when accepted, 0 when left.
int Bezier_Options_Dialog();

namespace yv::bezier {
// Widget ids of the options dialog.
inline constexpr int kDlgPatchNetBox = 10, kDlgPatchDrawSteps = 14, kDlgPatchFacetSteps = 15;
inline constexpr int kDlgRotatedPolygonBox = 4, kDlgRotatedRadioGroup = 5, kDlgFullSurface = 6,
                     kDlgProfileOnly = 7;
inline constexpr int kDlgRotatedDrawSteps = 8, kDlgRotatedFacetSteps = 9;
inline constexpr int kDlgAccept = 1, kDlgDefaults = 2, kDlgLeave = 3;
}  // namespace yv::bezier
