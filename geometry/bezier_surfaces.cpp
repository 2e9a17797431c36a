/*
 * Evaluates cubic Bezier curves from a table of weights and sends them out as pen strokes, mesh
 * vertices or four-cornered facets. Each surface routine clamps its step count, builds the table
 * for it, fills the shared net Bezier_Patch_Net (unless a profile is drawn alone) and then
 * evaluates points from both. Table and net are overwritten by the next surface, so the table must
 * be built before any evaluation and pointers into the net must not be kept. Bezier_Export_Flag
 * turns the same curve routine from drawing to mesh output and is cleared before control lines are
 * drawn. The options dialog's values are also checked and stored here.
 */
#include "geometry/bezier_surfaces.h"

#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "base/memory.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "exchange/mesh_export.h"
#include "geometry/drawing_scale.h"
#include "geometry/surface_pen.h"
#include "graphics/model_drawing.h"
#include "gui/message_boxes.h"
#include "output/print_view.h"

YV_ENGINE_RECORD(Bezier_Options_Record, Bezier_Options);
YV_ENGINE_RECORD(Bezier_Patch_Net_Record, Bezier_Patch_Net);
YV_ENGINE_RECORD(int, Bezier_Export_Flag, 0);

namespace {

using namespace yv::bezier;

// Rows 0 .. steps of the four cubic Bernstein weights.
struct Bernstein_Table_Record {
  // rows[i][k] is the weight of control point k at step i.
  double (*rows)[4] = nullptr;
  // -1 equals no clamped step count, so the first build is never skipped.
  int steps = -1;
  // Only grows: a smaller step count reuses the storage.
  int capacity = 0;  // rows
  int builds = 0;
};
Bernstein_Table_Record table;

struct Point3 {
  double v[3];
};

// Callers that need no extents pass null, so the test is kept in this one place.
void widen(double* extents, const double* p) {
  if (extents != nullptr) Extend_Extents_3D(extents, p[0], p[1], p[2]);
}

// Control lines are left out of fast drawing, printer and plotter output and
// the DXF/DWG export.
bool outputSuppressed() {
  return Drawing_Scale_Common.fastDraw != 0 || Print_View_Common.printerOutput != 0 ||
         Dxf_Output_State.running != 0;
}

void polyline(const double* const* points, int count) {
  const auto& pen = yv::surfacePen();
  for (int i = 0; i < count; ++i)
    (i == 0 ? pen.move : pen.draw)(points[i][0], points[i][1], points[i][2]);
}

// Points at the three coordinates inside the shared net, not at a copy.
const double* net(int row, int column) { return Bezier_Patch_Net.p[row][column]; }

// Column c down the rows at step j, and row r across four columns from c0.
Point3 down(int column, int j) {
  // Reduces one net column to its point at step j. Doing this for four neighbouring columns gives
  // the control points of the surface curve at that step, which curve() can then draw.
  Point3 out;
  Eval_Cubic_Bezier(net(0, column), net(1, column), net(2, column), net(3, column), j, out.v);
  return out;
}
// The same reduction along a row; c0 is 0, 4, 8 or 12 for the quarters of a rotated surface and 0
// for a patch.
Point3 across(int row, int c0, int j) {
  Point3 out;
  Eval_Cubic_Bezier(net(row, c0), net(row, c0 + 1), net(row, c0 + 2), net(row, c0 + 3), j, out.v);
  return out;
}

void curve(const Point3 (&c)[4], int s) { Draw_Cubic_Bezier(c[0].v, c[1].v, c[2].v, c[3].v, s); }

// Facets of the quarter with its first column c0, s strips of s cells.
void facetQuarter(int c0, int s) {
  // Strip j lies between the curves at steps j and j + 1. With s = 6 a quarter gives 36 facets,
  // and a rotated surface 144.
  for (int j = 0; j < s; ++j) {
    Point3 A[4], B[4];
    for (int m = 0; m < 4; ++m) {
      A[m] = across(m, c0, j);
      B[m] = across(m, c0, j + 1);
    }
    // The weights at step 0 are 1, 0, 0, 0, so the curves start exactly at their first control
    // points and need no evaluation.
    Point3 a = A[0], b = B[0];
    for (int i = 1; i <= s; ++i) {
      Point3 ai, bi;
      Eval_Cubic_Bezier(A[0].v, A[1].v, A[2].v, A[3].v, i, ai.v);
      Eval_Cubic_Bezier(B[0].v, B[1].v, B[2].v, B[3].v, i, bi.v);
      // The corners go round the cell; swapping two neighbours would make the facet cross itself,
      // and reversing them would turn its winding.
      const Point3* quad[4] = {&b, &bi, &ai, &a};
      double x[4], y[4], z[4];
      for (int k = 0; k < 4; ++k) {
        x[k] = quad[k]->v[0];
        y[k] = quad[k]->v[1];
        z[k] = quad[k]->v[2];
      }
      Tessellate_Point_Polygon(x, y, z, 4);
      // The far edge becomes the near edge of the next cell, so neighbouring facets share
      // identical corners.
      a = ai;
      b = bi;
    }
  }
}

void startMesh(int c0, int s) {
  // The address is that of the quarter's first control point. Net rows lie 16 points (48 doubles)
  // apart in memory, even for a patch that uses four columns. With s = 6 the mesh has 7 x 7
  // vertices.
  wdwg_mesh(&Bezier_Patch_Net.p[0][c0][0], 4, 4, s + 1, s + 1, kBezierSmoothing, -1, -1);
}

void copyPatch(const double* x, const double* y, const double* z, double* extents) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // Input point 6 goes to row 1, column 2. Columns 4 to 15 keep whatever an earlier rotated
      // surface left there.
      double* p = Bezier_Patch_Net.p[i][j];
      p[0] = x[4 * i + j];
      p[1] = y[4 * i + j];
      p[2] = z[4 * i + j];
      widen(extents, p);
    }
}

// Stored counts are not trusted to be in range: 0 becomes 1, which keeps the 1 / s of the table
// finite, and 250 becomes 100.
int clampSteps(int s) { return s < kMinSteps ? kMinSteps : (s > kMaxSteps ? kMaxSteps : s); }

}  // namespace

void Build_Bernstein_Table(int s) {
  // Successive surfaces with the same step count share one build; a change of count rebuilds every
  // row.
  if (s == table.steps) return;
  // Steps 0 to s need s + 1 rows, so 6 steps take 7. The old contents do not matter, as all rows
  // in use are rewritten below.
  if (s + 1 > table.capacity) {
    table.rows = static_cast<double(*)[4]>(
        scRealloc(table.rows, static_cast<long>(s + 1) * sizeof(double[4])));
    table.capacity = s + 1;
  }
  double t = 0.0;
  for (int i = 0; i <= s; ++i) {
    // For s = 2 the middle row has t = 0.5 and the weights 0.125, 0.375, 0.375, 0.125. As t is
    // summed up, the last row reaches 1 only to within rounding.
    const double u = 1.0 - t;
    table.rows[i][0] = u * u * u;
    table.rows[i][1] = 3.0 * t * u * u;
    table.rows[i][2] = 3.0 * t * t * u;
    table.rows[i][3] = t * t * t;
    t += 1.0 / s;  // accumulated
  }
  table.steps = s;
  ++table.builds;
}

void Eval_Cubic_Bezier(const double* p0, const double* p1, const double* p2, const double* p3,
                       int i, double* out) {
  // The index is not checked: i must lie in 0 .. s of the last Build_Bernstein_Table call.
  const double* b = table.rows[i];
  for (int k = 0; k < 3; ++k) out[k] = b[0] * p0[k] + b[1] * p1[k] + b[2] * p2[k] + b[3] * p3[k];
}

void Draw_Cubic_Bezier(const double* p0, const double* p1, const double* p2, const double* p3,
                       int s) {
  // s must equal the step count of the table, as a smaller one ends the curve early and a larger
  // one reads past the rows. The first point is P0 itself, so the loop starts at 1.
  const auto& pen = yv::surfacePen();
  if (Bezier_Export_Flag != 0)
    wdwg_vertex(p0[0], p0[1], p0[2], kExportVertexFlag, -1, -1);
  else
    pen.move(p0[0], p0[1], p0[2]);
  for (int i = 1; i <= s; ++i) {
    double p[3];
    Eval_Cubic_Bezier(p0, p1, p2, p3, i, p);
    if (Bezier_Export_Flag != 0)
      wdwg_vertex(p[0], p[1], p[2], kExportVertexFlag, -1, -1);
    else
      pen.draw(p[0], p[1], p[2]);
  }
}

bool Build_Rotated_Bezier_Patches(const double* x, const double* y, const double* z,
                                  double* extents) {
  const double A[3] = {x[0], y[0], z[0]};
  double axis[3] = {x[1] - x[0], y[1] - y[0], z[1] - z[0]};
  const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  // Guards the division that makes the axis a unit vector.
  if (length == 0.0) return false;
  for (double& c : axis) c /= length;
  // Drops a point at right angles onto the axis line; the foot is the centre of the circle that
  // the point describes.
  auto foot = [&](const double* q, double* f) {
    const double t = (q[0] - A[0]) * axis[0] + (q[1] - A[1]) * axis[1] + (q[2] - A[2]) * axis[2];
    for (int k = 0; k < 3; ++k) f[k] = A[k] + t * axis[k];
  };
  double R[3] = {0, 0, 0};
  bool found = false;
  // The first profile point off the axis fixes the radial direction R, where the turn starts. The
  // other points may lie on the axis.
  for (int i = 2; i < 6 && !found; ++i) {
    const double q[3] = {x[i], y[i], z[i]};
    double f[3];
    foot(q, f);
    const double d[3] = {q[0] - f[0], q[1] - f[1], q[2] - f[2]};
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The limit grows with the axis: for a length of 100 it is about 1e-10.
    if (r > 1e-12 * (1.0 + length)) {
      for (int k = 0; k < 3; ++k) R[k] = d[k] / r;
      found = true;
    }
  }
  if (!found) return false;
  // R and the axis are perpendicular unit vectors, so their cross product N is a unit vector too
  // and completes the frame of the circles.
  const double N[3] = {R[1] * axis[2] - R[2] * axis[1], R[2] * axis[0] - R[0] * axis[2],
                       R[0] * axis[1] - R[1] * axis[0]};
  // Column c = F + a R + b N with (a, b) in units of r and h.
  struct Column {
    double rR, hR, rN, hN;
  };
  // Four columns make a quarter circle. With r = 10, h is about 5.523, and the first quarter runs
  // 10 R, 10 R + 5.523 N, 5.523 R + 10 N, 10 N. Columns 3 and 4, 7 and 8, 11 and 12, and 15 and 0
  // coincide, so the quarters join and the turn closes.
  static constexpr Column kColumns[16] = {
      {1, 0, 0, 0},  {1, 0, 0, 1},  {0, 1, 1, 0},  {0, 0, 1, 0},   {0, 0, 1, 0},   {0, -1, 1, 0},
      {-1, 0, 0, 1}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, -1}, {0, -1, -1, 0}, {0, 0, -1, 0},
      {0, 0, -1, 0}, {0, 1, -1, 0}, {1, 0, 0, -1}, {1, 0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const double q[3] = {x[i + 2], y[i + 2], z[i + 2]};
    double f[3];
    foot(q, f);
    const double r = std::sqrt((q[0] - f[0]) * (q[0] - f[0]) + (q[1] - f[1]) * (q[1] - f[1]) +
                               (q[2] - f[2]) * (q[2] - f[2]));
    // A profile point on the axis has r = h = 0, and its 16 columns all fall on the foot.
    const double h = kCircleFactor * r;
    for (int c = 0; c < 16; ++c) {
      const Column& k = kColumns[c];
      double* p = Bezier_Patch_Net.p[i][c];
      for (int a = 0; a < 3; ++a)
        p[a] = f[a] + (k.rR * r + k.hR * h) * R[a] + (k.rN * r + k.hN * h) * N[a];
      // These are control points, whose box encloses the surface but may be larger than it.
      widen(extents, p);
    }
  }
  return true;
}

void Draw_Rotated_Bezier_Surface(const double* x, const double* y, const double* z, double* extents,
                                 int exportMesh) {
  const int s = clampSteps(Bezier_Options.rotated_draw_steps);
  Build_Bernstein_Table(s);
  Bezier_Export_Flag = exportMesh != 0 ? 1 : 0;
  // Profile only affects drawing; an export writes the full surface whatever the flag says.
  if ((Bezier_Options.flags & kProfileOnly) && Bezier_Export_Flag == 0) {
    const double p[4][3] = {
        {x[2], y[2], z[2]}, {x[3], y[3], z[3]}, {x[4], y[4], z[4]}, {x[5], y[5], z[5]}};
    Draw_Cubic_Bezier(p[0], p[1], p[2], p[3], s);
  } else if (Build_Rotated_Bezier_Patches(x, y, z, extents)) {
    const bool exporting = Bezier_Export_Flag != 0;
    for (int q = 0; q < 4; ++q) {
      if (exporting) startMesh(4 * q, s);
      for (int j = 0; j <= s; ++j) {
        Point3 c[4];
        if (!exporting) {
          for (int m = 0; m < 4; ++m) c[m] = down(4 * q + m, j);
          curve(c, s);
        }
        // When drawing, the profile curve at j = s is left to the next quarter, which starts with
        // the same curve; the last quarter ends on the first one's start. An exported mesh needs
        // its own border, so it keeps all s + 1 curves.
        if (exporting || j < s) {
          for (int m = 0; m < 4; ++m) c[m] = across(m, 4 * q, j);
          curve(c, s);
        }
      }
      if (exporting) wdwg_seqend();
    }
  }
  // Cleared on every path, the degenerate axis included, so later curves go to the pen again.
  Bezier_Export_Flag = 0;
  if ((Bezier_Options.flags & kShowRotatedPolygon) && !outputSuppressed()) {
    Set_Colour_Number(kControlLineStyle);
    const double p[6][3] = {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]},
                            {x[3], y[3], z[3]}, {x[4], y[4], z[4]}, {x[5], y[5], z[5]}};
    const double* axisLine[2] = {p[0], p[1]};
    const double* profile[4] = {p[2], p[3], p[4], p[5]};
    polyline(axisLine, 2);
    polyline(profile, 4);
  }
}

void Facet_Rotated_Bezier_Surface(const double* x, const double* y, const double* z,
                                  double* extents) {
  const int s = clampSteps(Bezier_Options.rotated_facet_steps);
  Build_Bernstein_Table(s);
  if (!Build_Rotated_Bezier_Patches(x, y, z, extents)) return;
  for (int q = 0; q < 4; ++q) facetQuarter(4 * q, s);
}

void Draw_Bicubic_Bezier_Patch(const double* x, const double* y, const double* z, double* extents,
                               int exportMesh) {
  const int s = clampSteps(Bezier_Options.patch_draw_steps);
  Build_Bernstein_Table(s);
  copyPatch(x, y, z, extents);
  Bezier_Export_Flag = exportMesh != 0 ? 1 : 0;
  const bool exporting = Bezier_Export_Flag != 0;
  if (exporting) startMesh(0, s);
  for (int j = 0; j <= s; ++j) {
    Point3 c[4];
    // An export takes only the second family, whose s + 1 curves of s + 1 vertices fill the mesh;
    // drawing uses both, 14 curves for s = 6.
    if (!exporting) {
      for (int r = 0; r < 4; ++r) c[r] = across(r, 0, j);
      curve(c, s);
    }
    for (int k = 0; k < 4; ++k) c[k] = down(k, j);
    curve(c, s);
  }
  if (exporting) wdwg_seqend();
  Bezier_Export_Flag = 0;
  if ((Bezier_Options.flags & kShowPatchNet) && !outputSuppressed()) {
    Set_Colour_Number(kControlLineStyle);
    for (int k = 0; k < 4; ++k) {
      const double* row[4] = {net(k, 0), net(k, 1), net(k, 2), net(k, 3)};
      const double* column[4] = {net(0, k), net(1, k), net(2, k), net(3, k)};
      polyline(row, 4);
      polyline(column, 4);
    }
  }
}

void Facet_Bicubic_Bezier_Patch(const double* x, const double* y, const double* z,
                                double* extents) {
  const int s = clampSteps(Bezier_Options.patch_facet_steps);
  Build_Bernstein_Table(s);
  copyPatch(x, y, z, extents);
  facetQuarter(0, s);
}

bool Read_Bezier_Steps(const std::string& text, int& value) {
  // Text after the digits is ignored, so "12ab" reads as 12; "1000" is out of range, and an empty
  // text fails because no digit is consumed. On failure value is left alone.
  const std::string field = text.substr(0, 4);
  char* end = nullptr;
  const long v = std::strtol(field.c_str(), &end, 10);
  if (end == field.c_str() || v <= 0 || v >= 101) return false;
  value = static_cast<int>(v);
  return true;
}

namespace yv {
int bernsteinBuilds() { return table.builds; }

bool acceptBezierOptions(const std::string texts[4], int flags) {
  int* fields[4] = {&Bezier_Options.patch_draw_steps, &Bezier_Options.patch_facet_steps,
                    &Bezier_Options.rotated_draw_steps, &Bezier_Options.rotated_facet_steps};
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    if (!Read_Bezier_Steps(texts[i], value)) {
      const std::string shown = texts[i].substr(0, 4);
      // The array points into shown, which must therefore live until the notice has returned.
      const char* lines[2] = {"Value out of range: [1 - 100]", shown.c_str()};
      dlgNoticeLines("Yorvane", lines, 2);
      return false;
    }
    *fields[i] = value;
  }
  Bezier_Options.flags = flags;
  return true;
}
}  // namespace yv
