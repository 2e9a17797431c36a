#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/engine_reset.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/entities.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_point_store.h"
#include "exchange/import_accessors.h"

namespace {

namespace ent = yv::dxf_entity;

// A search window of 0 is the default reach.
constexpr int kDefaultReach = 100;
// A LINE chain's flag bit: its last segment has attributes of its own.
constexpr int kOwnLastAttributes = 2;

bool joins(int n, const int (&pair)[2]) {
  int a = 0, b = 0;
  Get_Line_Points(n, a, b);
  if (a <= 0) return false;  // a free line
  return (a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0]);
}

std::uint64_t keyOf(int p, int q) {
  const auto lo = static_cast<std::uint32_t>(std::min(p, q));
  const auto hi = static_cast<std::uint32_t>(std::max(p, q));
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

// The lines of the drawing by their two points (the lowest line number of
// each pair), so that the whole-drawing search takes one look instead of a
// walk over every line: an open-addressed table of pair keys, linear
// probing, kept at most half full, so that indexing a line allocates
// nothing but the table's doubling. It follows the line store: lines above
// the last one indexed are added when a search runs; a store that shrank
// (the drawing was emptied) is indexed afresh.
struct Line_Slot {
  std::uint64_t key = 0;  // 0 an empty slot (a pair key is never 0)
  int line = 0;
};
constexpr std::size_t kFirstLineSlots = 1024;
struct Line_Index {
  int indexedUpTo = 0;
  std::size_t used = 0;
  std::vector<Line_Slot> slots = std::vector<Line_Slot>(kFirstLineSlots);
};
Line_Index g_lines;
YV_ENGINE_RESET_HOOK([] { g_lines = Line_Index{}; });

// The slot of the key, or the empty one where it would go.
Line_Slot& slotOf(std::vector<Line_Slot>& slots, std::uint64_t key) {
  const std::size_t mask = slots.size() - 1;
  std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (slots[i].key != 0 && slots[i].key != key) i = (i + 1) & mask;
  return slots[i];
}

// The first line of a pair stays its entry.
void indexLine(std::uint64_t key, int line) {
  if (2 * (g_lines.used + 1) > g_lines.slots.size()) {
    std::vector<Line_Slot> bigger(2 * g_lines.slots.size());
    for (const Line_Slot& s : g_lines.slots)
      if (s.key != 0) slotOf(bigger, s.key) = s;
    g_lines.slots.swap(bigger);
  }
  Line_Slot& slot = slotOf(g_lines.slots, key);
  if (slot.key != 0) return;
  slot = {key, line};
  ++g_lines.used;
}

int anyLineBetween(const int (&pair)[2]) {
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  if (highest < g_lines.indexedUpTo) g_lines = Line_Index{};
  for (int n = g_lines.indexedUpTo + 1; n <= highest; ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a > 0) indexLine(keyOf(a, b), n);
  }
  g_lines.indexedUpTo = std::max(g_lines.indexedUpTo, highest);
  const Line_Slot& at = slotOf(g_lines.slots, keyOf(pair[0], pair[1]));
  if (at.key == 0) return 0;
  if (joins(at.line, pair)) return at.line;
  // The line indexed was changed since: the walk decides.
  for (int n = 1; n <= highest; ++n)
    if (joins(n, pair)) return n;
  return 0;
}

// The line between the points when one of the last lines (all of them with
// the whole-drawing search of the read) has them, in either order; 0 none.
int existingLine(const int (&pair)[2]) {
  if (Dxf_Import_State.wholeDrawingSearch != 0) return anyLineBetween(pair);
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  for (int n = std::max(highest - 2, 1); n <= highest; ++n)
    if (joins(n, pair)) return n;
  return 0;
}

// The item's extended data become attribute records of the entity made.
void attach(int pending, int kind) {
  if (Last_Entity.number == 0) return;
  int status = 0;
  Dxf_Xdata_As_NGA(pending, kind, Last_Entity.number, status);
}

}  // namespace

void Dxf_Point(int& number, int& status, int& window) {
  double p[3] = {};
  int pending = 0;
  rdwg_text_points(p[0], p[1], p[2], pending);
  Dxf_Store_Points(p, &number, 1, status, window > 0 ? window : kDefaultReach);
  if (status != 0) {
    status = 1;
    return;
  }
  Last_Entity = {number, ent::kPoint};
  attach(pending, ent::kPoint);
}

void Dxf_Point_Number(int& number, int& status) {
  double p[3] = {};
  int pending = 0;
  rdwg_text_points(p[0], p[1], p[2], pending);
  Dxf_Store_Points(p, &number, 1, status, kDefaultReach);
  if (status != 0) status = 1;
}

void Dxf_Add_Line(const double (&points)[6], int (&pair)[2], int& status) {
  status = 0;
  const int pointsBefore = Drawing_Counts.highest(yv::kPointClass);
  Dxf_Store_Points(points, pair, 2, status, kDefaultReach);
  if (status != 0) {
    status = 1;
    return;
  }
  if (pair[0] == pair[1]) return;  // no line of zero length
  // A point stored just now ends no line yet: the search is for old pairs.
  const bool oldPair = pair[0] <= pointsBefore && pair[1] <= pointsBefore;
  if (const int found = oldPair ? existingLine(pair) : 0; found != 0) {
    Last_Entity.number = found;
    return;
  }
  // The line takes the current layer-record word (the item's layer and
  // colour code, set when its attributes were taken) as it is stored.
  int line = 0, failed = 0;
  Add_Line_Between_Points(pair, Dxf_Style_Word(), 1, 0, 0, line, failed);
  if (failed != 0) {
    status = 1;
    return;
  }
  Last_Entity = {line, ent::kLine};
}

void Dxf_Line(int& status) {
  status = 0;
  double segment[6] = {};
  int layer = 0, pen = 0, style = 0, width = 0, pending = 0;
  rdwg_segment_out(segment, layer, pen, style, width, pending);
  yv::dxfTakeAttributes(layer, pen, style, width);
  int pair[2] = {};
  Last_Entity = {};
  Dxf_Add_Line(segment, pair, status);
  if (status == 0) attach(pending, ent::kLine);
}

void Dxf_Line_Chain(int& status) {
  status = 0;
  std::vector<double> segments;
  int layer = 0, pen = 0, style = 0, width = 0, count = 0, pending = 0;
  rdwg_segments_out(segments, layer, pen, style, width, count, pending);
  count = std::min(count, static_cast<int>(segments.size() / 6));
  yv::dxfTakeAttributes(layer, pen, style, width);
  const bool ownLast = (pending & kOwnLastAttributes) != 0 && count > 0;
  const int common = ownLast ? count - 1 : count;
  auto add = [&](int k) {
    double points[6];
    std::copy_n(segments.begin() + 6 * k, 6, points);
    int pair[2] = {};
    Dxf_Add_Line(points, pair, status);
  };
  for (int k = 0; k < common && status == 0; ++k) add(k);
  if (ownLast && status == 0) {
    rdwg_attrs_only(layer, pen, style, width);
    yv::dxfTakeAttributes(layer, pen, style, width);
    add(count - 1);
  }
  // The chain's own bit of the flags is not the item's attribute flag.
  if (status == 0) attach(pending & ~kOwnLastAttributes, ent::kLine);
}
