// Points, lines (wide ones as polylines), circles, arcs, solids and 3D faces.
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

using namespace yv::writers;

// Writes single entities, each in the same way: prepare the shared header and record, fill in the
// geometry, append to the slot. The exception is a line that counts as wide, which becomes a
// polyline of two vertices, as a LINE entity has no width. The record is reset with every header,
// so geometry must be set after the header call and before the append.
constexpr int kPointCode = 200, kWideLineCode = 201, kWideVertexCode = 202, kWideEndCode = 203;
constexpr int kLineCode = 204, kArcCode = 207, kCircleCode = 208;
constexpr int kFaceCode = 220, kSolidCode = 221;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

void wideLine(const Export_Point& start, const Export_Point& end, double width, int colour,
              int lineType, int layer, int slot) {
  const double w = fileWidth(width);
  wdwg_entity_header(AD_ENT_POLYLINE, layer, colour, lineType, slot);
  // Only the start point's Z goes into the polyline as its elevation; the vertices below carry the
  // full points.
  record().pt[0] = adPoint{0, 0, start[2]};
  record().real[0] = record().real[1] = w;
  // If the polyline is refused, neither vertices nor an end entity may follow.
  if (!append(slot, kWideLineCode)) return;
  for (const Export_Point* p : {&start, &end}) {
    wdwg_entity_header(AD_ENT_VERTEX, layer, colour, lineType, slot);
    copyPoint(record().pt[0], *p);
    // The width is repeated as start and end width on both vertices, which keeps the line evenly
    // wide.
    record().real[0] = record().real[1] = w;
    append(slot, kWideVertexCode);
  }
  wdwg_entity_header(AD_ENT_SEQEND, layer, colour, lineType, slot);
  append(slot, kWideEndCode);
}

}  // namespace

void wdwg_point(const Export_Point& point, int slot, int /*paper*/) {
  // A point is given no layer or colour of its own: it takes the current layer, and -1 selects
  // by-layer colour and line type.
  wdwg_entity_header(AD_ENT_POINT, Export_Writer_State.currentLayer, -1, -1, slot);
  copyPoint(record().pt[0], point);
  append(slot, kPointCode);
}

void wdwg_line(const Export_Point& start, const Export_Point& end, double width, int colour,
               int lineType, int layer, int slot, int /*paper*/) {
  // Adjusted before the choice below, so wide and plain lines land on the same layer.
  layer = atLeastOne(layer);
  if (wideWidth(width, slot)) {
    wideLine(start, end, width, colour, lineType, layer, slot);
    return;
  }
  wdwg_entity_header(AD_ENT_LINE, layer, colour, lineType, slot);
  copyPoint(record().pt[0], start);
  copyPoint(record().pt[1], end);
  append(slot, kLineCode);
}

void wdwg_circle(const Export_Point& centre, double radius, int colour, int lineType, int layer,
                 int slot, int /*paper*/) {
  wdwg_entity_header(AD_ENT_CIRCLE, atLeastOne(layer), colour, lineType, slot);
  copyPoint(record().pt[0], centre);
  record().real[0] = radius;
  append(slot, kCircleCode);
}

void wdwg_arc(const Export_Point& centre, double radius, double startAngle, double endAngle,
              int colour, int lineType, int layer, int slot, int /*paper*/) {
  wdwg_entity_header(AD_ENT_ARC, atLeastOne(layer), colour, lineType, slot);
  copyPoint(record().pt[0], centre);
  record().real[0] = radius;
  // The angles come in radians and the record holds degrees.
  record().angle[0] = degrees(startAngle);
  record().angle[1] = degrees(endAngle);
  append(slot, kArcCode);
}

void wdwg_solid(const Export_Point* corners, int count, int colour, int lineType, int layer,
                int slot, int /*paper*/) {
  // Fewer than three corners span no area, so nothing is written, not even a header.
  if (!corners || count < 3) return;
  wdwg_entity_header(AD_ENT_SOLID, atLeastOne(layer), colour, lineType, slot);
  // DXF solids run 1, 2, 4, 3: the third corner goes last.
  copyPoint(record().pt[0], corners[0]);
  copyPoint(record().pt[1], corners[1]);
  // Four corners 0, 1, 2, 3 are stored as 0, 1, 3, 2; in plain order the outline would cross
  // itself like a bow tie. A triangle is stored as 0, 1, 2, 2, its last corner doubled.
  copyPoint(record().pt[2], corners[count == 4 ? 3 : 2]);
  copyPoint(record().pt[3], corners[2]);
  append(slot, kSolidCode);
}

void wdwg_3dface(const Export_Point* corners, int count, int invisibleEdges, int colour,
                 int lineType, int layer, int slot, int /*paper*/) {
  if (!corners || count < 3) return;
  wdwg_entity_header(AD_ENT_FACE3D, atLeastOne(layer), colour, lineType, slot);
  for (int i = 0; i < 3; ++i) copyPoint(record().pt[static_cast<std::size_t>(i)], corners[i]);
  // Faces run round their corners in order, unlike solids. A triangle closes on its first corner
  // and is stored as 0, 1, 2, 0.
  copyPoint(record().pt[3], corners[count >= 4 ? 3 : 0]);
  // The flag stays as the header call left it when no edge is to be hidden.
  if (invisibleEdges != 0) record().flag[0] = invisibleEdges;
  append(slot, kFaceCode);
}
