#pragma once
// Software z-buffer rendering of shaded pictures: facets (loops of image
// points with depth) and edges (two-point loops) are clipped to the image
// and a depth range, shaded from up to four directional lights, scanned into
// a depth buffer and a buffer of pen numbers with intensities, and put out
// as a bitmap in the drawing window, as runs of device pixels, or stretched
// onto the printer page.
//
// Calling order: Alloc_ZBuffer (status 1), Set_Shading, Render_Facet for
// every facet and edge, one output, Free_ZBuffer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace yv::zbuffer {
inline constexpr double kFarDepth = 1e6;  // depth of an empty pixel
inline constexpr int kMaxLights = 4;
inline constexpr int kPaletteBase = 64;  // palette entry of pen 0 at its lowest shade: background
inline constexpr double kDepthTolerance = 1e-7;  // a pixel is drawn when z + this <= its depth
inline constexpr double kEdgeTolerance = 3e-6;   // span ends within this behind are still drawn
inline constexpr int kStatusReady = 1, kStatusGeometryOnly = 99;
inline constexpr int kNoEdgeTable = -1, kNoDepthBuffer = -2, kNoColourBuffer = -4;
inline constexpr int kTwoSided = 2;
inline constexpr int kMaxPen = 255;  // a pen number is one byte of a pixel
// The largest picture set up: 2^28 pixels (about 3.5 GB of buffers).
inline constexpr std::size_t kMaxPixels = std::size_t{1} << 28;
}  // namespace yv::zbuffer

// Sets up the image of the pixel rectangle x0..x1, y0..y1 with depths kept
// from depth_1 (near) to depth_2 (far); status in 99 sets the geometry only.
// status out: 1 ready, -1, -2, -4 the buffer that could not be had.
void Alloc_ZBuffer(int spare, int shades, int y0, int x0, int y1, int x1, double depth_1,
                   double depth_2, double depth_3, int& status, int smoothing, int perspective);
void Free_ZBuffer();
void Set_Shading(double ambient, double cue_weight, double zc1, double zc2, double spare1,
                 double spare2, double spare3, int light_count, const double* intensities,
                 const double* dir_x, const double* dir_y, const double* dir_z, double spare4,
                 double spare5, double front_factor);
// Draws one facet: loop_sizes[loop_count] vertices, model_points and
// image_points three doubles per vertex (all loops one after the other),
// normals one per vertex when vertex_normals is non-zero, else entry 0.
// drawn = 1 when anything survived the clipping. Any number of vertices.
void Render_Facet(int loop_count, const int* loop_sizes, const double* model_points,
                  const double* image_points, const double* normals, int pen, int vertex_normals,
                  int& drawn, int two_sided);
void Show_ZBuffer_Image();
void Draw_ZBuffer_Runs();
void Print_ZBuffer_Image(int fit);
// Clips loops of records (x, y, depth, edge flag) to depth_2 <= depth <=
// depth_1 in place; sizes and records are rewritten (loops may grow, empty
// loops drop out), loop_count with them.
void Clip_Facet_Depth(int& loop_count, std::vector<int>& sizes, std::vector<double>& records);
void Rectangles_Overlap(double xmin1, double ymin1, double xmax1, double ymax1, double xmin2,
                        double ymin2, double xmax2, double ymax2, int& result);

namespace yv {
// The image as set up: row length (a multiple of 4) and rows kept.
int zbufferRowLength();
int zbufferRows();
// Pen and intensity of an image pixel before an output (pen -1 outside).
void zbufferPixel(int x, int y, int& pen, int& intensity);
double zbufferDepth(int x, int y);
// The palette entry of a pen and intensity for the set-up's shades per pen.
int zbufferPaletteEntry(int pen, int intensity);
// The printer rectangle of Print_ZBuffer_Image for a page of pw x ph.
void zbufferPrintRectangle(int pw, int ph, int fit, int& x, int& y, int& width, int& height);
}  // namespace yv
