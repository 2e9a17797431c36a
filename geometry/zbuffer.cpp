#include "geometry/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/palette_colours.h"
#include "base/engine_reset.h"
#include "base/tracing.h"
#include "graphics/device_primitives.h"
#include "graphics/screen_fonts.h"
#include "graphics/viewports.h"
#include "graphics/zbuffer_device.h"
#include "output/zbuffer_print.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv::zbuffer;

// Set-up and shading of the picture being rendered.
struct ZBuffer_Setup {
  int W4 = 0, R = 0;
  int shades = 1;
  double depth_1 = 0, depth_2 = 0, depth_3 = 0;
  int x0 = 0, y0 = 0;
  int perspective = 0, smoothing = 0;
  double ambient = 0, cue = 0, zc1 = 0, zc2 = 0, front = 1;
  bool cueing = false;
  int lights = 0;
  double intensity[kMaxLights] = {};
  double dir[kMaxLights][3] = {};
};
ZBuffer_Setup setup;

// The buffers of the picture, and the working stores of one facet.
struct ZBuffer_Buffers {
  std::vector<int> edgeTable;         // per row: first edge starting there (-1 none)
  std::vector<double> depth;          // W4 x R
  std::vector<unsigned char> colour;  // 3 bytes a pixel: 2 pen, 1 intensity
  bool ready = false;
};
ZBuffer_Buffers buffers;

struct Vertex {
  double x, y, depth;
  int intensity;
};

// An integer that moves by whole / count per step, Bresenham style: the
// remainder is carried in an error term that starts at half the count.
struct Int_Stepper {
  int value, whole, remainder, count, error;
  static Int_Stepper over(int from, int to, int count) {
    return Int_Stepper{from, (to - from) / count, (to - from) % count, count, count / 2};
  }
  int next() const {
    const int e = error + std::abs(remainder);
    return value + whole + (e >= count ? (remainder > 0 ? 1 : -1) : 0);
  }
  void step() {
    value += whole;
    error += std::abs(remainder);
    if (error >= count) {
      error -= count;
      value += remainder > 0 ? 1 : -1;
    }
  }
};

struct Edge {
  Int_Stepper x;
  int lastRow;
  int xLow, xHigh;  // the x range of the whole edge
  double depth, depthStep;
  Int_Stepper intensity;
  int next;
  void step() {
    x.step();
    depth += depthStep;
    intensity.step();
  }
};

struct Horizontal {
  int row, xa, xb, ia, ib;
  double za, zb;
};

// Working stores of one facet; they grow to the largest facet seen.
struct Facet_Work {
  std::vector<std::vector<Vertex>> loops, clipped;
  std::vector<Edge> edges;
  std::vector<Horizontal> horizontals;
  std::vector<int> active;
};
Facet_Work work;

// A new run starts without a picture and with the default shading.
void resetZBuffer() {
  setup = ZBuffer_Setup{};
  buffers = ZBuffer_Buffers{};
  work = Facet_Work{};
}
YV_ENGINE_RESET_HOOK(resetZBuffer);

std::size_t pixelIndex(int x, int row) { return static_cast<std::size_t>(row) * setup.W4 + x; }

void drawPixel(int x, int row, double z, int pen, int intensity) {
  const std::size_t i = pixelIndex(x, row);
  buffers.depth[i] = z;
  buffers.colour[3 * i + 2] = static_cast<unsigned char>(pen);
  buffers.colour[3 * i + 1] = static_cast<unsigned char>(std::clamp(intensity, 0, 255));
}

void Fill_Span(int row, int xa, int xb, double za, double zb, int ia, int ib, int pen) {
  if (row < 0 || row >= setup.R) return;
  if (xa > xb) {
    std::swap(xa, xb);
    std::swap(za, zb);
    std::swap(ia, ib);
  }
  xa = std::max(xa, 0);
  xb = std::min(xb, setup.W4 - 1);
  if (xa > xb) return;
  if (xa == xb) {
    if (za + kDepthTolerance <= buffers.depth[pixelIndex(xa, row)]) drawPixel(xa, row, za, pen, ia);
    return;
  }
  const int count = xb - xa;
  const double dz = (zb - za) / count;
  Int_Stepper intensity = Int_Stepper::over(ia, ib, count);
  double z = za;
  bool previousDrawn = false;
  for (int x = xa; x <= xb; ++x) {
    const double stored = buffers.depth[pixelIndex(x, row)];
    bool draw = z + kDepthTolerance <= stored;
    // Ends of spans a hair behind what is there close the seams between
    // neighbouring facets.
    if (!draw && x == xb && previousDrawn && z - kEdgeTolerance <= stored) draw = true;
    if (!draw && x == xa && z - kEdgeTolerance <= stored &&
        buffers.depth[pixelIndex(x + 1, row)] > z + dz)
      draw = true;
    if (draw) drawPixel(x, row, z, pen, intensity.value);
    previousDrawn = draw;
    z += dz;
    intensity.step();
  }
}

double facetDepth(double z) { return setup.perspective ? -Perspective_Factor_Normalised(z) : z; }

int shade(const double* n, double z, bool twoSidedOff) {
  double t = 0.0;
  if (setup.zc1 != setup.zc2) t = std::clamp((z - setup.zc2) / (setup.zc1 - setup.zc2), 0.0, 1.0);
  double s = 0.0;
  for (int k = 0; k < setup.lights; ++k) {
    double d = n[0] * setup.dir[k][0] + n[1] * setup.dir[k][1] + n[2] * setup.dir[k][2];
    if (d > 0 && !twoSidedOff)
      d *= setup.front;
    else if (d < 0)
      d = -d;
    s += d * setup.intensity[k];
  }
  const double e = (1.0 - setup.ambient) * s + setup.ambient;
  const double value = setup.cueing ? 255.0 * (e * (1.0 - setup.cue) + setup.cue * t) : 255.0 * e;
  const int intensity = static_cast<int>(value + 0.5);
  return std::min(intensity, 255);
}

// Sutherland-Hodgman against one boundary of coordinate c (0 x, 1 y, 2
// depth): keep where sign * (v - bound) <= 0.
void clipLoop(const std::vector<Vertex>& in, std::vector<Vertex>& out, int c, double bound,
              double sign) {
  out.clear();
  if (in.empty()) return;
  auto coord = [c](const Vertex& v) { return c == 0 ? v.x : (c == 1 ? v.y : v.depth); };
  auto inside = [&](const Vertex& v) { return sign * (coord(v) - bound) <= 0; };
  const Vertex* prev = &in.back();
  for (const Vertex& cur : in) {
    if (inside(cur) != inside(*prev)) {
      const double t = std::fabs((coord(*prev) - bound) / (coord(*prev) - coord(cur)));
      Vertex v;
      v.x = prev->x + t * (cur.x - prev->x);
      v.y = prev->y + t * (cur.y - prev->y);
      v.depth = prev->depth + t * (cur.depth - prev->depth);
      v.intensity = static_cast<int>(prev->intensity + t * (cur.intensity - prev->intensity) + 0.5);
      if (c == 0)
        v.x = bound;
      else if (c == 1)
        v.y = bound;
      else
        v.depth = bound;
      out.push_back(v);
    }
    if (inside(cur)) out.push_back(cur);
    prev = &cur;
  }
}

void addEdge(const Vertex& a, const Vertex& b, bool startLater) {
  const int ya = static_cast<int>(a.y + 0.5), yb = static_cast<int>(b.y + 0.5);
  const int xa = static_cast<int>(a.x + 0.5), xb = static_cast<int>(b.x + 0.5);
  if (ya == yb) {
    work.horizontals.push_back({ya, xa, xb, a.intensity, b.intensity, a.depth, b.depth});
    return;
  }
  const bool up = ya < yb;
  const Vertex& lo = up ? a : b;
  const Vertex& hi = up ? b : a;
  const int y0 = up ? ya : yb, y1 = up ? yb : ya;
  const int x0 = up ? xa : xb, x1 = up ? xb : xa;
  const int rows = y1 - y0;
  Edge e;
  e.x = Int_Stepper::over(x0, x1, rows);
  e.lastRow = y1;
  e.xLow = std::min(x0, x1);
  e.xHigh = std::max(x0, x1);
  e.depth = lo.depth;
  e.depthStep = (hi.depth - lo.depth) / rows;
  e.intensity = Int_Stepper::over(lo.intensity, hi.intensity, rows);
  int start = y0;
  if (startLater) {
    e.step();
    ++start;
  }
  // Clipped facets lie within rows 0 .. R - 1.
  if (start > y1 || start < 0 || start >= setup.R) return;
  e.next = buffers.edgeTable[start];
  work.edges.push_back(e);
  buffers.edgeTable[start] = static_cast<int>(work.edges.size()) - 1;
}

// Enters the edges of every loop; gives the rows the facet reaches.
void buildEdges(int& lowest, int& highest) {
  work.edges.clear();
  work.horizontals.clear();
  const bool manyLoops = work.loops.size() > 1;
  lowest = setup.R;
  highest = -1;
  for (const auto& loop : work.loops) {
    const int n = static_cast<int>(loop.size());
    auto row = [&](int i) { return static_cast<int>(loop[((i % n) + n) % n].y + 0.5); };
    for (int i = 0; i < n; ++i) {
      const int ra = row(i), rb = row(i + 1);
      lowest = std::min({lowest, ra, rb});
      highest = std::max({highest, ra, rb});
      bool passesThrough = false;
      if (ra != rb) {
        // At the edge's lower end, does the boundary go on downwards (the row
        // is then the other edge's last one) or turn back?
        const bool up = rb > ra;
        const int lower = up ? i : i + 1;
        int k = up ? lower - 1 : lower + 1;
        for (int guard = 0; row(k) == row(lower) && guard < n; ++guard) k = up ? k - 1 : k + 1;
        passesThrough = row(k) < row(lower);
      }
      addEdge(loop[i], loop[(i + 1) % n], manyLoops || passesThrough);
    }
  }
  lowest = std::max(lowest, 0);
  highest = std::min(highest, setup.R - 1);
}

void scanFacet(int pen, bool edgeMode) {
  int lowest = 0, highest = -1;
  buildEdges(lowest, highest);
  auto& active = work.active;
  active.clear();
  for (int y = lowest; y <= highest; ++y) {
    for (int e = buffers.edgeTable[y]; e >= 0; e = work.edges[e].next) active.push_back(e);
    buffers.edgeTable[y] = -1;
    std::sort(active.begin(), active.end(), [](int p, int q) {
      const Edge& a = work.edges[p];
      const Edge& b = work.edges[q];
      if (a.x.value != b.x.value) return a.x.value < b.x.value;
      if (a.x.whole != b.x.whole) return a.x.whole < b.x.whole;
      return a.x.remainder < b.x.remainder;
    });
    for (std::size_t i = 0; i + 1 < active.size(); i += 2) {
      const Edge& a = work.edges[active[i]];
      const Edge& b = work.edges[active[i + 1]];
      const int nx = a.x.next();
      if (edgeMode && nx >= a.xLow && nx <= a.xHigh) {
        // A line: this row's run of the edge itself, pixel by pixel.
        Edge next = a;
        next.step();
        Fill_Span(y, a.x.value, nx, a.depth, next.depth, a.intensity.value, next.intensity.value,
                  pen);
      } else {
        Fill_Span(y, a.x.value, b.x.value, a.depth, b.depth, a.intensity.value, b.intensity.value,
                  pen);
      }
    }
    std::size_t kept = 0;
    for (int e : active) {
      if (work.edges[e].lastRow == y) continue;
      work.edges[e].step();
      active[kept++] = e;
    }
    active.resize(kept);
  }
  for (const Horizontal& h : work.horizontals)
    Fill_Span(h.row, h.xa, h.xb, h.za, h.zb, h.ia, h.ib, pen);
}

void convertToColours() {
  for (int row = 0; row < setup.R; ++row) {
    int lastPen = -1, lastIntensity = -1;
    unsigned char bgr[3] = {0, 0, 0};
    for (int x = 0; x < setup.W4; ++x) {
      unsigned char* p = &buffers.colour[3 * pixelIndex(x, row)];
      const int pen = p[2], intensity = p[1];
      if (pen != lastPen || intensity != lastIntensity) {
        const int entry = yv::zbufferPaletteEntry(pen, intensity);
        penToBGR(entry == kPaletteBase ? -1 : entry, bgr);
        lastPen = pen;
        lastIntensity = intensity;
      }
      p[0] = bgr[0];
      p[1] = bgr[1];
      p[2] = bgr[2];
    }
  }
}

void smooth() {
  if (setup.R < 3 || setup.W4 < 3) return;
  const std::vector<unsigned char> source = buffers.colour;
  const int w = setup.W4;
  for (int row = 1; row + 1 < setup.R; ++row)
    for (int x = 1; x + 1 < w; ++x)
      for (int c = 0; c < 3; ++c) {
        auto v = [&](int dx, int dy) {
          return static_cast<int>(source[3 * pixelIndex(x + dx, row + dy) + c]);
        };
        const int sum = 4 * v(0, 0) + 2 * (v(-1, 0) + v(1, 0) + v(0, -1) + v(0, 1)) + v(-1, -1) +
                        v(1, -1) + v(-1, 1) + v(1, 1);
        buffers.colour[3 * pixelIndex(x, row) + c] = static_cast<unsigned char>(sum / 16);
      }
}

}  // namespace

void Alloc_ZBuffer(int /*spare*/, int shades, int y0, int x0, int y1, int x1, double depth_1,
                   double depth_2, double depth_3, int& status, int smoothing, int perspective) {
  const int width = x1 - x0 + 1;
  setup.W4 = width > 0 ? (width + 3) / 4 * 4 : 0;
  setup.R = y1 - y0 > 0 ? y1 - y0 : 0;
  setup.shades = shades;
  setup.perspective = perspective;
  setup.smoothing = smoothing;
  setup.depth_1 = perspective ? -Perspective_Factor_Normalised(depth_1) : depth_1;
  setup.depth_2 = perspective ? -Perspective_Factor_Normalised(depth_2) : depth_2;
  setup.depth_3 = depth_3;
  setup.x0 = x0;
  setup.y0 = y0;
  if (status == kStatusGeometryOnly) {
    status = 0;
    return;
  }
  const std::size_t pixels = static_cast<std::size_t>(setup.W4) * setup.R;
  try {
    buffers.edgeTable.assign(setup.R, -1);
  } catch (const std::bad_alloc&) {
    ctracePrintf("Cannot Allocate Memory for Edgetable");
    status = kNoEdgeTable;
    return;
  }
  try {
    buffers.depth.assign(pixels, kFarDepth);
  } catch (const std::bad_alloc&) {
    ctracePrintf("Cannot Allocate Memory for Depthbuffer");
    status = kNoDepthBuffer;
    return;
  }
  try {
    buffers.colour.assign((pixels + 3) / 4 * 4 * 3, 0);
  } catch (const std::bad_alloc&) {
    ctracePrintf("Cannot Allocate Memory for Colourbuffer");
    status = kNoColourBuffer;
    return;
  }
  buffers.ready = true;
  status = kStatusReady;
}

void Free_ZBuffer() {
  buffers = ZBuffer_Buffers{};
  work = Facet_Work{};
}

void Set_Shading(double ambient, double cue_weight, double zc1, double zc2, double /*spare1*/,
                 double /*spare2*/, double /*spare3*/, int light_count, const double* intensities,
                 const double* dir_x, const double* dir_y, const double* dir_z, double /*spare4*/,
                 double /*spare5*/, double front_factor) {
  setup.ambient = ambient;
  setup.cueing = cue_weight != 0.0;
  setup.cue = std::clamp(cue_weight, 0.0, 1.0);
  setup.zc1 = zc1;
  setup.zc2 = zc2;
  // More lights than the picture keeps are left out.
  setup.lights = std::clamp(light_count, 0, kMaxLights);
  for (int k = 0; k < setup.lights; ++k) {
    setup.intensity[k] = intensities[k];
    setup.dir[k][0] = dir_x[k];
    setup.dir[k][1] = dir_y[k];
    setup.dir[k][2] = dir_z[k];
  }
  setup.front = front_factor;
}

void Render_Facet(int loop_count, const int* loop_sizes, const double* model_points,
                  const double* image_points, const double* normals, int pen, int vertex_normals,
                  int& drawn, int two_sided) {
  drawn = 0;
  if (!buffers.ready || loop_count < 1 || pen < 0 || pen > kMaxPen) return;
  const bool edgeMode = loop_sizes[0] == 2;
  const bool flat = !setup.cueing && vertex_normals == 0;
  const bool twoSidedOff = two_sided == kTwoSided;
  work.loops.resize(loop_count);
  int v = 0, firstIntensity = 0;
  for (int l = 0; l < loop_count; ++l) {
    auto& loop = work.loops[l];
    loop.clear();
    for (int i = 0; i < loop_sizes[l]; ++i, ++v) {
      Vertex p;
      p.x = image_points[3 * v];
      p.y = image_points[3 * v + 1];
      p.depth = facetDepth(image_points[3 * v + 2]);
      if (edgeMode) {
        p.intensity = 255;
      } else if (flat && v > 0) {
        p.intensity = firstIntensity;
      } else {
        const double* n = normals + (vertex_normals != 0 ? 3 * v : 0);
        p.intensity = shade(n, model_points[3 * v + 2], twoSidedOff);
        if (v == 0) firstIntensity = p.intensity;
      }
      loop.push_back(p);
    }
  }
  // Depth range, then the image, each boundary in turn.
  struct Boundary {
    int coordinate;
    double bound, sign;
  };
  const Boundary boundaries[6] = {{2, setup.depth_2, 1},  {2, setup.depth_1, -1},
                                  {0, setup.W4 - 1.0, 1}, {0, 0.0, -1},
                                  {1, setup.R - 1.0, 1},  {1, 0.0, -1}};
  work.clipped.resize(loop_count);
  std::size_t kept = 0;
  for (int l = 0; l < loop_count; ++l) {
    auto* in = &work.loops[l];
    auto* out = &work.clipped[l];
    for (const Boundary& b : boundaries) {
      clipLoop(*in, *out, b.coordinate, b.bound, b.sign);
      std::swap(in, out);
    }
    if (in->empty()) continue;
    if (in != &work.loops[kept]) std::swap(*in, work.loops[kept]);
    ++kept;
  }
  work.loops.resize(kept);
  if (kept == 0) return;
  drawn = 1;
  scanFacet(pen, edgeMode);
}

void Show_ZBuffer_Image() {
  if (!buffers.ready) return;
  convertToColours();
  if (setup.smoothing) smooth();
  put_device_image(0, 0, setup.W4, setup.R, buffers.colour.data());
}

void Draw_ZBuffer_Runs() {
  if (!buffers.ready) return;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  viewport_rect(get_current_viewport(), vx, vy, vw, vh);
  for (int j = 0; j < setup.R; ++j) {
    const int row = vy + vh - j - 1;
    int a = 0;
    while (a < setup.W4) {
      const unsigned char* p = &buffers.colour[3 * pixelIndex(a, j)];
      const int entry = yv::zbufferPaletteEntry(p[2], p[1]);
      int b = a + 1;
      while (b < setup.W4) {
        const unsigned char* q = &buffers.colour[3 * pixelIndex(b, j)];
        if (yv::zbufferPaletteEntry(q[2], q[1]) != entry) break;
        ++b;
      }
      if (entry != kPaletteBase) {
        if (b - a == 1) {
          set_pixel_dev(entry, vx + a, row);
        } else {
          set_device_palette_colour(entry);
          // Exactly the run: a line into the next run's first pixel would be
          // left standing when that run is background.
          draw_palette_row_dev(vx + a, vx + b, row);
        }
      }
      a = b;
    }
  }
}

void Print_ZBuffer_Image(int fit) {
  if (!buffers.ready) return;
  convertToColours();
  if (setup.smoothing) smooth();
  int a = 0, b = 0, pw = 0, ph = 0;
  Print_Page_Size(a, b, pw, ph);
  int x = 0, y = 0, w = 0, h = 0;
  yv::zbufferPrintRectangle(pw, ph, fit, x, y, w, h);
  print_stretch_image(x, y, w, h, setup.W4, setup.R, buffers.colour.data());
  // The stretched picture reaches the page only with the pending output.
  flush_output();
}

void Clip_Facet_Depth(int& loop_count, std::vector<int>& sizes, std::vector<double>& records) {
  constexpr double kVisible = 2.0, kHidden = -2.0;
  struct Record {
    double x, y, depth, flag;
  };
  std::vector<double> out;
  std::vector<int> outSizes;
  std::size_t at = 0;
  for (int l = 0; l < loop_count && l < static_cast<int>(sizes.size()); ++l) {
    std::vector<Record> loop;
    for (int i = 0; i < sizes[l] && at + 4 <= records.size(); ++i, at += 4)
      loop.push_back({records[at], records[at + 1], records[at + 2], records[at + 3]});
    // Keep depth_2 <= depth, then depth <= depth_1.
    const double bounds[2] = {setup.depth_2, setup.depth_1};
    const double signs[2] = {-1, 1};
    for (int pass = 0; pass < 2 && !loop.empty(); ++pass) {
      auto inside = [&](const Record& r) { return signs[pass] * (r.depth - bounds[pass]) <= 0; };
      std::vector<Record> kept;
      const int n = static_cast<int>(loop.size());
      // Walk from just after an inside record, so that every crossing sees
      // the records before it.
      int start = -1;
      for (int i = 0; i < n && start < 0; ++i)
        if (inside(loop[i])) start = i;
      if (start < 0) {
        loop.clear();
        break;
      }
      int outsideRun = 0;
      double lastOutsideFlag = kVisible;
      for (int step = 1; step <= n; ++step) {
        const Record& prev = loop[(start + step - 1) % n];
        const Record& cur = loop[(start + step) % n];
        const double t = std::fabs((prev.depth - bounds[pass]) / (prev.depth - cur.depth));
        if (inside(prev) && !inside(cur)) {
          kept.push_back({prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y),
                          bounds[pass], kHidden});
        } else if (!inside(prev) && inside(cur)) {
          if (!kept.empty()) kept.back().flag = kHidden;
          kept.push_back({prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y),
                          bounds[pass], outsideRun == 1 ? kVisible : lastOutsideFlag});
        }
        if (inside(cur)) {
          kept.push_back(cur);
          outsideRun = 0;
        } else {
          ++outsideRun;
          lastOutsideFlag = cur.flag;
        }
      }
      loop.swap(kept);
    }
    if (loop.empty()) continue;
    outSizes.push_back(static_cast<int>(loop.size()));
    for (const Record& r : loop) out.insert(out.end(), {r.x, r.y, r.depth, r.flag});
  }
  loop_count = static_cast<int>(outSizes.size());
  sizes.swap(outSizes);
  records.swap(out);
}

void Rectangles_Overlap(double xmin1, double ymin1, double xmax1, double ymax1, double xmin2,
                        double ymin2, double xmax2, double ymax2, int& result) {
  auto inside = [](double x, double y, double x0, double y0, double x1, double y1) {
    return x0 <= x && x <= x1 && y0 <= y && y <= y1;
  };
  const double corners2[4][2] = {{xmin2, ymin2}, {xmax2, ymin2}, {xmax2, ymax2}, {xmin2, ymax2}};
  const double corners1[4][2] = {{xmin1, ymin1}, {xmax1, ymin1}, {xmax1, ymax1}, {xmin1, ymax1}};
  result = 0;
  for (const auto& c : corners2)
    if (inside(c[0], c[1], xmin1, ymin1, xmax1, ymax1)) result = 1;
  for (const auto& c : corners1)
    if (inside(c[0], c[1], xmin2, ymin2, xmax2, ymax2)) result = 1;
}

namespace yv {
int zbufferRowLength() { return setup.W4; }
int zbufferRows() { return setup.R; }

void zbufferPixel(int x, int y, int& pen, int& intensity) {
  pen = intensity = -1;
  if (!buffers.ready || x < 0 || y < 0 || x >= setup.W4 || y >= setup.R) return;
  pen = buffers.colour[3 * pixelIndex(x, y) + 2];
  intensity = buffers.colour[3 * pixelIndex(x, y) + 1];
}

double zbufferDepth(int x, int y) {
  if (!buffers.ready || x < 0 || y < 0 || x >= setup.W4 || y >= setup.R) return kFarDepth;
  return buffers.depth[pixelIndex(x, y)];
}

int zbufferPaletteEntry(int pen, int intensity) {
  return pen * setup.shades + ((setup.shades - 1) * (intensity + 1)) / 256 + kPaletteBase;
}

void zbufferPrintRectangle(int pw, int ph, int fit, int& x, int& y, int& width, int& height) {
  const int W4 = setup.W4, R = setup.R;
  double scale = 2.0;
  if (fit != 0 && W4 > 0 && R > 0)
    scale = std::min(static_cast<double>(pw - 20) / W4, static_cast<double>(ph - 20) / R);
  x = static_cast<int>((pw - W4 * scale) / 2);
  const int y0 = static_cast<int>((ph - R * scale) / 2);
  height = static_cast<int>(std::lround(R * scale));
  width = static_cast<int>(std::lround(W4 * scale));
  y = -y0 - height;
}
}  // namespace yv
