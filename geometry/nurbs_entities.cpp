/*
 * Converts B-spline surfaces and curves between chains of integer words in the database and
 * structures in memory, and allocates and frees those structures. A read first gathers the chain
 * into a word list, then takes the words in just the order the write appends them, with the
 * optional parts at the end announced by the flags. Coordinates are not in the chain, only point
 * numbers. These pass through the shared Nurbs_Point_List: a read fills it and a write takes its
 * numbers from it, so reading another entity in between would store the wrong points.
 */
#include "geometry/nurbs_entities.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/engine_reset.h"
#include "base/memory.h"
#include "database/chains.h"
#include "database/model_entities.h"
#include "database/point_store.h"
#include "geometry/nurbs_chain_layout.h"
#include "geometry/nurbs_evaluation.h"

YV_ENGINE_RECORD(Nurbs_Point_List_Record, Nurbs_Point_List);

namespace {

using namespace yv::nurbs;

constexpr long kPointBytes = sizeof(Nurbs_Control_Point);

// A vector has n + order knots: 9 controls of order 3 make 12 knots, 96 bytes.
long knotBytes(int n, int order) { return static_cast<long>(n + order) * sizeof(double); }

int planeOfHead(int head) { return head - kPlaneChainBase; }

// Takes n + order words and moves at past them, so the caller can go on with the next part. The
// offset removed here is the one writeKnots adds.
double* readKnots(const std::vector<int>& w, std::size_t& at, int n, int order) {
  auto* knots = static_cast<double*>(scMalloc(knotBytes(n, order)));
  for (int i = 0; i < n + order; ++i) knots[i] = yv::wordSingle(w[at++]) - yv::kKnotOffset;
  return knots;
}

// The first word is one more than the number of index and weight pairs: 1 means none, 3 means two
// pairs. Indices count from 1. Controls not listed keep the 1.0 from fillControl, which therefore
// has to run first.
void applyWeights(const std::vector<int>& w, std::size_t& at, Nurbs_Control_Point* controls) {
  const int m = w[at++];
  for (int i = 1; i < m; ++i) {
    const int index = w[at++];
    controls[index - 1].weight = yv::wordSingle(w[at++]) - yv::kWeightOffset;
  }
}

void fillControl(Nurbs_Control_Point& c, int point) {
  Get_Point_Xyz(point, c.x, c.y, c.z);
  c.weight = 1.0;
}

// A nonuniform direction without its vector is written with the default one,
// so that the record always has the words its flags promise.
void writeKnots(const double* knots, int n, int order, int& node) {
  // Set only when a default vector was made here; that one is freed below, while a vector of the
  // caller is left alone.
  double* shown = knots == nullptr ? Default_Knot_Vector(n, order, nullptr) : nullptr;
  const double* k = knots != nullptr ? knots : shown;
  for (int i = 0; i < n + order; ++i)
    Append_Chain_Word(yv::singleWord(k[i] + yv::kKnotOffset), node);
  if (shown != nullptr) scFree(shown, knotBytes(n, order));
}

// A surface weight this close to 1 is not stored and comes back as exactly 1.0.
bool weighted(double weight) { return std::fabs(weight - 1.0) > yv::kWeightTolerance; }

}  // namespace

// Packs a number into one chain word as the bits of a single-precision float: 1.0 becomes
// 0x3F800000. Only about seven significant digits survive. The bits go through memcpy because
// reading a float through an int pointer is undefined.
int yv::singleWord(double value) {
  const float f = static_cast<float>(value);
  std::int32_t word = 0;
  std::memcpy(&word, &f, sizeof word);
  return word;
}

double yv::wordSingle(int word) {
  const std::int32_t bits = word;
  float f = 0.0f;
  std::memcpy(&f, &bits, sizeof f);
  return static_cast<double>(f);
}

// Everything is zeroed first, so controls, knots and grid start as null and Free_Nurbs_Surface can
// also release a surface that was only partly filled.
Nurbs_Surface* New_Nurbs_Surface(int flags, int order_u, int order_w, int n_u, int n_w) {
  auto* s = static_cast<Nurbs_Surface*>(scMalloc(sizeof(Nurbs_Surface)));
  if (s == nullptr) return nullptr;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->flags = flags;
  s->order_u = order_u;
  s->order_w = order_w;
  s->n_u = n_u;
  s->n_w = n_w;
  s->shade_u = Nurbs_Display.shade_u;
  s->shade_w = Nurbs_Display.shade_w;
  s->wire_u = Nurbs_Display.wire_u;
  s->wire_w = Nurbs_Display.wire_w;
  return s;
}

// Block sizes are worked out from the counts and orders in the structure, so these must not change
// while the arrays made for them are attached.
void Free_Nurbs_Surface(Nurbs_Surface* s) {
  if (s == nullptr) return;
  if (s->grid != nullptr) scFree(s->grid, 3L * s->grid_points * sizeof(double));
  Free_Nurbs_Controls(s->controls, s->n_u * s->n_w);
  if (s->knots_u != nullptr) scFree(s->knots_u, knotBytes(s->n_u, s->order_u));
  if (s->knots_w != nullptr) scFree(s->knots_w, knotBytes(s->n_w, s->order_w));
  scFree(s, sizeof *s);
}

// The curve takes over the controls, and Free_Nurbs_Curve frees them. When null comes back they
// still belong to the caller.
Nurbs_Curve* New_Nurbs_Curve(Nurbs_Control_Point* controls, int n, int flags, int order) {
  auto* c = static_cast<Nurbs_Curve*>(scMalloc(sizeof(Nurbs_Curve)));
  if (c == nullptr) return nullptr;
  std::memset(static_cast<void*>(c), 0, sizeof *c);
  c->controls = controls;
  c->n = n;
  c->flags = flags;
  c->order = order;
  c->density = Nurbs_Display.curve_density;
  return c;
}

void Free_Nurbs_Curve(Nurbs_Curve* c) {
  if (c == nullptr) return;
  Free_Nurbs_Controls(c->controls, c->n);
  if (c->knots != nullptr) scFree(c->knots, knotBytes(c->n, c->order));
  if (c->spare != nullptr) scFree(c->spare, sizeof(double));
  scFree(c, sizeof *c);
}

Nurbs_Control_Point* New_Nurbs_Controls(int count) {
  if (count < 1) return nullptr;
  auto* controls = static_cast<Nurbs_Control_Point*>(scMalloc(count * kPointBytes));
  // The block comes back raw, so each control gets its default values before use.
  for (int i = 0; i < count; ++i) controls[i] = Nurbs_Control_Point{};
  return controls;
}

void Free_Nurbs_Controls(Nurbs_Control_Point* controls, int count) {
  if (controls != nullptr && count > 0) scFree(controls, count * kPointBytes);
}

// Replaces any earlier grid, so a surface can be evaluated again at another density. A grid of 10
// by 8 points takes 240 doubles.
void Allocate_Nurbs_Grid(Nurbs_Surface& s, int steps_u, int steps_w) {
  // Has to come first, while grid_points still gives the size of the old block.
  if (s.grid != nullptr) scFree(s.grid, 3L * s.grid_points * sizeof(double));
  s.grid_points = steps_u * steps_w;
  s.grid = s.grid_points > 0 ? static_cast<double*>(scMalloc(3L * s.grid_points * sizeof(double)))
                             : nullptr;
  for (long i = 0; i < 3L * s.grid_points; ++i) s.grid[i] = 0.0;
}

// The list only grows, so a large entity leaves room for smaller ones, and numbers already in it
// are kept. On 0 the old list and its capacity are still valid.
int Ensure_Point_List(int n) {
  if (n <= Nurbs_Point_List.capacity) return 1;
  void* grown = scRealloc(Nurbs_Point_List.numbers, static_cast<long>(n) * sizeof(int));
  if (grown == nullptr) return 0;
  Nurbs_Point_List.numbers = static_cast<int*>(grown);
  Nurbs_Point_List.capacity = n;
  return 1;
}

void Wire_Density(const Nurbs_Surface& s, int& u, int& w) {
  // One flag covers wireframe and shading together: a surface has all four densities of its own or
  // none.
  const bool own = (s.flags & kOwnDensities) != 0;
  u = own ? s.wire_u : Nurbs_Display.wire_u;
  w = own ? s.wire_w : Nurbs_Display.wire_w;
}

void Shade_Density(const Nurbs_Surface& s, int& u, int& w) {
  const bool own = (s.flags & kOwnDensities) != 0;
  u = own ? s.shade_u : Nurbs_Display.shade_u;
  w = own ? s.shade_w : Nurbs_Display.shade_w;
}

Nurbs_Surface* Read_Nurbs_Surface(int& head) {
  const int plane = planeOfHead(head);
  yv::Nurbs_Chain_Words record;
  const std::string refused = yv::readNurbsSurfaceWords(yv::nurbsChainSource(head), record);
  if (!refused.empty()) {
    yv::reportRefusedNurbs(kSurfaceKind, plane, refused);
    return nullptr;
  }
  const auto& w = record.words;
  // The chain holds counts, orders, flags; the function takes flags, orders, counts, hence the
  // mixed indices.
  Nurbs_Surface* s = New_Nurbs_Surface(w[4], w[2], w[3], w[0], w[1]);
  if (s == nullptr) return nullptr;
  const int count = s->n_u * s->n_w;
  s->controls = New_Nurbs_Controls(count);
  if (s->controls == nullptr || Ensure_Point_List(count) == 0) {
    Free_Nurbs_Surface(s);
    return nullptr;
  }
  // The five header words are done; from here at moves on with each word taken.
  std::size_t at = 5;
  for (int i = 0; i < count; ++i) {
    // Kept so that a later Write_Nurbs_Surface can store the same points.
    Nurbs_Point_List.numbers[i] = w[at];
    fillControl(s->controls[i], w[at++]);
  }
  applyWeights(w, at, s->controls);
  // From here on the parts are optional, and their order must match the end of
  // Write_Nurbs_Surface.
  if (s->flags & kNonuniformU) s->knots_u = readKnots(w, at, s->n_u, s->order_u);
  if (s->flags & kNonuniformW) s->knots_w = readKnots(w, at, s->n_w, s->order_w);
  if (s->flags & kLineValueBits)
    for (double& v : s->line) v = yv::wordSingle(w[at++]);
  if (s->flags & kOwnDensities) {
    s->shade_u = w[at++];
    s->shade_w = w[at++];
    s->wire_u = w[at++];
    s->wire_w = w[at++];
  }
  return s;
}

// Point numbers come from Nurbs_Point_List, not from the surface, so the list must hold the n_u *
// n_w numbers of this surface in control order. Changed coordinates in the controls are not
// stored.
void Write_Nurbs_Surface(const Nurbs_Surface& s, int head) {
  int node = head;
  for (int v : {s.n_u, s.n_w, s.order_u, s.order_w, s.flags}) Append_Chain_Word(v, node);
  const int count = s.n_u * s.n_w;
  for (int i = 0; i < count; ++i) Append_Chain_Word(Nurbs_Point_List.numbers[i], node);
  // Starts at 1 because the reader expects one more than the number of pairs.
  int m = 1;
  for (int i = 0; i < count; ++i) m += weighted(s.controls[i].weight) ? 1 : 0;
  Append_Chain_Word(m, node);
  for (int i = 0; i < count; ++i) {
    if (!weighted(s.controls[i].weight)) continue;
    Append_Chain_Word(i + 1, node);
    Append_Chain_Word(yv::singleWord(s.controls[i].weight + yv::kWeightOffset), node);
  }
  if (s.flags & kNonuniformU) writeKnots(s.knots_u, s.n_u, s.order_u, node);
  if (s.flags & kNonuniformW) writeKnots(s.knots_w, s.n_w, s.order_w, node);
  if (s.flags & kLineValueBits)
    for (double v : s.line) Append_Chain_Word(yv::singleWord(v), node);
  if (s.flags & kOwnDensities)
    for (int v : {s.shade_u, s.shade_w, s.wire_u, s.wire_w}) Append_Chain_Word(v, node);
  yv::endNurbsChain(node);
}

// Like the surface reader, but a curve stores a weight beside each point number, so there is no
// separate list. With 4 controls the pairs fill words 3 to 10 and the knots start at 11.
Nurbs_Curve* Read_Nurbs_Curve(int& head) {
  const int plane = planeOfHead(head);
  yv::Nurbs_Chain_Words record;
  const std::string refused = yv::readNurbsCurveWords(yv::nurbsChainSource(head), record);
  if (!refused.empty()) {
    yv::reportRefusedNurbs(kCurveKind, plane, refused);
    return nullptr;
  }
  const auto& w = record.words;
  const int n = w[0];
  Nurbs_Control_Point* controls = New_Nurbs_Controls(n);
  if (controls == nullptr || Ensure_Point_List(n) == 0) {
    // No curve owns the controls yet, so they are freed directly, here and in the next failure
    // branch.
    Free_Nurbs_Controls(controls, n);
    return nullptr;
  }
  Nurbs_Curve* c = New_Nurbs_Curve(controls, n, w[2], w[1]);
  if (c == nullptr) {
    Free_Nurbs_Controls(controls, n);
    return nullptr;
  }
  std::size_t at = 3;
  for (int i = 0; i < n; ++i) {
    Nurbs_Point_List.numbers[i] = w[at];
    fillControl(c->controls[i], w[at++]);
    c->controls[i].weight = yv::wordSingle(w[at++]) - yv::kWeightOffset;
  }
  if (c->flags & kNonuniformU) c->knots = readKnots(w, at, n, c->order);
  if (c->flags & kCurveOwnDensity) c->density = w[at++];
  return c;
}

// The point list must hold the numbers of this curve, as for a surface. Each weight is written,
// including 1.0.
void Write_Nurbs_Curve(const Nurbs_Curve& c, int head) {
  int node = head;
  for (int v : {c.n, c.order, c.flags}) Append_Chain_Word(v, node);
  for (int i = 0; i < c.n; ++i) {
    Append_Chain_Word(Nurbs_Point_List.numbers[i], node);
    Append_Chain_Word(yv::singleWord(c.controls[i].weight + yv::kWeightOffset), node);
  }
  if (c.flags & kNonuniformU) writeKnots(c.knots, c.n, c.order, node);
  // The word is there only with the flag, which is also the condition the reader uses.
  if (c.flags & kCurveOwnDensity) Append_Chain_Word(c.density, node);
  yv::endNurbsChain(node);
}
