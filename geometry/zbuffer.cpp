#include "geometry/zbuffer.h"

#include <algorithm>
#include <bit>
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

// The buffers of the picture, two planes of W4 x R: depth, and pen with
// intensity (pen in the high byte), side by side so that a span's depth test
// and writes are plain element-wise loops; the colour buffer (3 bytes a
// pixel, blue green red) receives the picture's colours for an output.
struct ZBuffer_Buffers {
  std::vector<int> edgeTable;  // per row: first edge starting there (-1 none)
  std::vector<double> depth;
  std::vector<std::uint16_t> shade;
  std::vector<unsigned char> colour;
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
    if (from == to) return Int_Stepper{from, 0, 0, count, count / 2};  // no division needed
    return Int_Stepper{from, (to - from) / count, (to - from) % count, count, count / 2};
  }
  int next() const {
    const int e = error + std::abs(remainder);
    return value + whole + (e >= count ? (remainder > 0 ? 1 : -1) : 0);
  }
  // Without a branch: the carry follows the remainder's pattern, which no
  // branch predictor foresees.
  void step() {
    error += std::abs(remainder);
    const int carry = error >= count ? 1 : 0;
    error -= carry * count;
    value += whole + carry * (remainder > 0 ? 1 : -1);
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
  std::vector<int> rows;  // the rounded row of each vertex of a loop
};
Facet_Work work;

// One span of a row, its ends in order and inside the image.
struct Span {
  int row, xa, xb, ia, ib, pen;
  double za, zb;
};

// Spans wait in bands of rows and are filled band by band when the picture
// is read, or when many are waiting: the pixels of one band stay in the
// cache while its spans are filled, whatever order the facets come in. Each
// pixel still sees its spans in the order they were made, so the picture is
// the one that filling each span at once gives.
struct Span_Queue {
  std::vector<std::vector<Span>> bands;
  std::size_t waiting = 0;
};
Span_Queue queue;
constexpr int kBandShift = 5;                  // 32 rows a band
constexpr std::size_t kMostWaiting = 1 << 18;  // spans kept before they are filled

// A new run starts without a picture and with the default shading.
void resetZBuffer() {
  setup = ZBuffer_Setup{};
  buffers = ZBuffer_Buffers{};
  work = Facet_Work{};
  queue = Span_Queue{};
}
YV_ENGINE_RESET_HOOK(resetZBuffer);

std::size_t pixelIndex(int x, int row) { return static_cast<std::size_t>(row) * setup.W4 + x; }

std::uint16_t shadeOf(int pen, int intensity) {
  return static_cast<std::uint16_t>(pen << 8 | std::clamp(intensity, 0, 255));
}
int penOf(std::uint16_t shade) { return shade >> 8; }
int intensityOf(std::uint16_t shade) { return shade & 0xFF; }

// Writes pixel i where drawn is set; through a mask, so that the span loops
// have no data-dependent branch.
void maskedPixel(double* __restrict depth, std::uint16_t* __restrict shades, std::size_t i,
                 bool drawn, double z, std::uint16_t shade) {
  const std::uint64_t keep = std::uint64_t{drawn} - 1;  // all ones where the pixel stays
  depth[i] = std::bit_cast<double>((std::bit_cast<std::uint64_t>(z) & ~keep) |
                                   (std::bit_cast<std::uint64_t>(depth[i]) & keep));
  const std::uint16_t keepShade = static_cast<std::uint16_t>(keep);
  shades[i] = static_cast<std::uint16_t>((shade & ~keepShade) | (shades[i] & keepShade));
}

// Pixels 1 .. count - 1 of a span, z being the depth of pixel 1 (left at the
// depth of pixel count) and shade(j) the pen and intensity of pixel j, read in
// order; true when pixel count - 1 is drawn.
template <class Shade>
bool fillInterior(double* __restrict depth, std::uint16_t* __restrict shades, int count, double& z,
                  double dz, Shade&& shade, bool firstDrawn) {
  bool previousDrawn = firstDrawn;
  double zj = z;
  for (int j = 1; j < count; ++j) {
    const bool drawn = zj + kDepthTolerance <= depth[j];
    maskedPixel(depth, shades, static_cast<std::size_t>(j), drawn, zj, shade());
    previousDrawn = drawn;
    zj += dz;
  }
  z = zj;
  return previousDrawn;
}

void drawSpan(const Span& s) {
  const std::size_t first = pixelIndex(s.xa, s.row);
  double* __restrict depth = buffers.depth.data() + first;
  std::uint16_t* __restrict shades = buffers.shade.data() + first;
  if (s.xa == s.xb) {
    maskedPixel(depth, shades, 0, s.za + kDepthTolerance <= depth[0], s.za, shadeOf(s.pen, s.ia));
    return;
  }
  const int count = s.xb - s.xa;
  const double dz = (s.zb - s.za) / count;
  Int_Stepper intensity = Int_Stepper::over(s.ia, s.ib, count);
  // Ends of spans a hair behind what is there close the seams between
  // neighbouring facets: the first pixel when the next one lies behind what
  // is there, the last one when the pixel before it is drawn. Decided on
  // the depths as they were before the span.
  const double z0 = s.za;
  const std::uint16_t shade0 = shadeOf(s.pen, intensity.value);
  double z = z0 + dz;  // depth steps by one addition a pixel, as the pixels go
  // (| and & rather than || and &&: both sides are cheap, and a branch on
  // them would often be mispredicted.)
  const bool firstDrawn =
      (z0 + kDepthTolerance <= depth[0]) | ((z0 - kEdgeTolerance <= depth[0]) & (depth[1] > z));
  intensity.step();
  bool previousDrawn;
  if (s.ia == s.ib) {  // one intensity all along: no stepping
    previousDrawn = fillInterior(
        depth, shades, count, z, dz, [=] { return shade0; }, firstDrawn);
  } else {
    previousDrawn = fillInterior(
        depth, shades, count, z, dz,
        [&] {
          const std::uint16_t v = shadeOf(s.pen, intensity.value);
          intensity.step();
          return v;
        },
        firstDrawn);
  }
  const bool lastDrawn = (z + kDepthTolerance <= depth[count]) |
                         (previousDrawn & (z - kEdgeTolerance <= depth[count]));
  maskedPixel(depth, shades, static_cast<std::size_t>(count), lastDrawn, z,
              shadeOf(s.pen, intensity.value));
  maskedPixel(depth, shades, 0, firstDrawn, z0, shade0);
}

int paletteEntryOf(std::uint16_t shade) {
  return yv::zbufferPaletteEntry(penOf(shade), intensityOf(shade));
}

// Fills every waiting span; before anything reads the picture.
void fillWaitingSpans() {
  if (queue.waiting == 0) return;
  constexpr std::size_t kAhead = 16;  // spans whose pixels are asked for early
  for (auto& band : queue.bands) {
    for (std::size_t k = 0; k < band.size(); ++k) {
      if (k + kAhead < band.size()) {
        const Span& next = band[k + kAhead];
        const std::size_t a = pixelIndex(next.xa, next.row), b = pixelIndex(next.xb, next.row);
        __builtin_prefetch(buffers.depth.data() + a, 1);
        __builtin_prefetch(buffers.depth.data() + b, 1);
        __builtin_prefetch(buffers.shade.data() + a, 1);
      }
      drawSpan(band[k]);
    }
    band.clear();
  }
  queue.waiting = 0;
}

[[gnu::always_inline]] inline void Fill_Span(int row, int xa, int xb, double za, double zb, int ia,
                                             int ib, int pen) {
  if (row < 0 || row >= setup.R) return;
  if (xa > xb) {
    std::swap(xa, xb);
    std::swap(za, zb);
    std::swap(ia, ib);
  }
  xa = std::max(xa, 0);
  xb = std::min(xb, setup.W4 - 1);
  if (xa > xb) return;
  const std::size_t band = static_cast<std::size_t>(row >> kBandShift);
  if (queue.bands.size() <= band) queue.bands.resize(band + 1);
  queue.bands[band].push_back({row, xa, xb, ia, ib, pen, za, zb});
  if (++queue.waiting >= kMostWaiting) fillWaitingSpans();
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
double coordinate(const Vertex& v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.depth); }

bool insideBoundary(const Vertex& v, int c, double bound, double sign) {
  return sign * (coordinate(v, c) - bound) <= 0;
}

void clipLoop(const std::vector<Vertex>& in, std::vector<Vertex>& out, int c, double bound,
              double sign) {
  out.clear();
  if (in.empty()) return;
  auto coord = [c](const Vertex& v) { return coordinate(v, c); };
  auto inside = [&](const Vertex& v) { return insideBoundary(v, c, bound, sign); };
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
    auto& rows = work.rows;
    rows.resize(loop.size());
    for (int i = 0; i < n; ++i) rows[i] = static_cast<int>(loop[i].y + 0.5);
    // Vertex numbers wrap around the loop; they stay within a loop's length of it.
    auto row = [&](int i) {
      while (i < 0) i += n;
      while (i >= n) i -= n;
      return rows[i];
    };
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
      addEdge(loop[i], loop[i + 1 == n ? 0 : i + 1], manyLoops || passesThrough);
    }
  }
  lowest = std::max(lowest, 0);
  highest = std::min(highest, setup.R - 1);
}

bool edgeBefore(int p, int q) {
  const Edge& a = work.edges[p];
  const Edge& b = work.edges[q];
  if (a.x.value != b.x.value) return a.x.value < b.x.value;
  if (a.x.whole != b.x.whole) return a.x.whole < b.x.whole;
  return a.x.remainder < b.x.remainder;
}

// The active edges by x. A row holds a handful of edges, mostly in order
// from the row before: an insertion sort, which moves an edge only past
// greater ones, as std::sort itself does for so few.
void sortActive(std::vector<int>& active) {
  constexpr std::size_t kInsertionMost = 16;
  if (active.size() > kInsertionMost) {
    std::sort(active.begin(), active.end(), edgeBefore);
    return;
  }
  for (std::size_t i = 1; i < active.size(); ++i) {
    const int e = active[i];
    std::size_t k = i;
    for (; k > 0 && edgeBefore(e, active[k - 1]); --k) active[k] = active[k - 1];
    active[k] = e;
  }
}

void scanFacet(int pen, bool edgeMode) {
  int lowest = 0, highest = -1;
  buildEdges(lowest, highest);
  auto& active = work.active;
  active.clear();
  for (int y = lowest; y <= highest; ++y) {
    for (int e = buffers.edgeTable[y]; e >= 0; e = work.edges[e].next) active.push_back(e);
    buffers.edgeTable[y] = -1;
    sortActive(active);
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
  fillWaitingSpans();
  for (int row = 0; row < setup.R; ++row) {
    int lastPen = -1, lastIntensity = -1;
    unsigned char bgr[3] = {0, 0, 0};
    for (int x = 0; x < setup.W4; ++x) {
      const std::size_t i = pixelIndex(x, row);
      unsigned char* p = &buffers.colour[3 * i];
      const int pen = penOf(buffers.shade[i]), intensity = intensityOf(buffers.shade[i]);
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
  fillWaitingSpans();  // spans made under the set-up before this one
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
    // Buffers made for a smaller picture cannot hold the new geometry:
    // facets wait for a real set-up instead of writing past their end.
    if (buffers.ready && (static_cast<std::size_t>(setup.W4) * setup.R > buffers.depth.size() ||
                          static_cast<std::size_t>(setup.R) > buffers.edgeTable.size()))
      buffers.ready = false;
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
  // A picture larger than this would take gigabytes that the system may
  // promise and not give: it is refused as a depth buffer that cannot be had.
  if (pixels > kMaxPixels) {
    ctracePrintf("Cannot Allocate Memory for Depthbuffer");
    status = kNoDepthBuffer;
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
    buffers.shade.assign(pixels, 0);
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
  // Waiting spans are dropped with the picture; the queue keeps its room, a
  // working store for the next picture (a new run releases it).
  for (auto& band : queue.bands) band.clear();
  queue.waiting = 0;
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
    // A loop inside every boundary comes out of the clipping as it went in.
    const bool inside = std::all_of(in->begin(), in->end(), [&](const Vertex& v) {
      return std::all_of(std::begin(boundaries), std::end(boundaries), [&](const Boundary& b) {
        return insideBoundary(v, b.coordinate, b.bound, b.sign);
      });
    });
    for (const Boundary& b : boundaries) {
      if (inside) break;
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
  fillWaitingSpans();
  int vx = 0, vy = 0, vw = 0, vh = 0;
  viewport_rect(get_current_viewport(), vx, vy, vw, vh);
  for (int j = 0; j < setup.R; ++j) {
    const int row = vy + vh - j - 1;
    int a = 0;
    while (a < setup.W4) {
      const std::size_t i = pixelIndex(a, j);
      const int entry = paletteEntryOf(buffers.shade[i]);
      int b = a + 1;
      while (b < setup.W4) {
        const std::size_t k = pixelIndex(b, j);
        if (paletteEntryOf(buffers.shade[k]) != entry) break;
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
  fillWaitingSpans();
  pen = penOf(buffers.shade[pixelIndex(x, y)]);
  intensity = intensityOf(buffers.shade[pixelIndex(x, y)]);
}

double zbufferDepth(int x, int y) {
  if (!buffers.ready || x < 0 || y < 0 || x >= setup.W4 || y >= setup.R) return kFarDepth;
  fillWaitingSpans();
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
