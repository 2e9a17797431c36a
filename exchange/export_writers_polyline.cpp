// Polylines: the 3D-placed ones begun by a first point and orientation
// angles, the plain two-dimensional ones, their vertices and their end.
#include <cmath>

#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

using namespace yv::writers;

// Writes polylines as a run of entities: a POLYLINE, its VERTEX entities and a closing SEQEND.
// Open_Polyline carries the layer, coordinate system, width and handle from the begin call to the
// later ones, so only one polyline can be open at a time. Vertices of the 3D-placed kind take
// colour and line type from Mesh_Style, which their begin call overwrites; the two-dimensional
// ones are passed theirs each time.
constexpr double kSmallest = 1e-10;
constexpr int kSeqendCode = 111, kPolylineCode = 218, kVertexCode = 219;
constexpr int kPolyline2dCode = 229, kVertex2dCode = 230;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

int polylineLayer(int layer, int slot) {
  return spaceSlot(slot) ? atLeastOne(layer) : Export_Writer_State.currentLayer;
}

}  // namespace

void wdwg_polyline_begin(const Export_Point& firstPoint, const Export_Point& angles, int colour,
                         int lineType, int layer, double width, int flags, int slot,
                         int /*paper*/) {
  Open_Polyline.layer = polylineLayer(layer, slot);
  Mesh_Style.colour = colour;
  Mesh_Style.lineType = lineType;
  Open_Polyline.ocs = ocsOf(angles);
  // Only the extrusion places the vertices: a plain rotation about Z is
  // already in the points.
  if (!Open_Polyline.ocs.on) Open_Polyline.ocs = Writer_Ocs{};
  double first[3]{firstPoint[0], firstPoint[1], firstPoint[2]};
  toOcs(Open_Polyline.ocs, first);
  Open_Polyline.widthSet = 0;
  // A negative width is forced: -0.5 sets a width from 0.5 without asking wideWidth. Zero sets
  // none, and a positive width counts only if wideWidth accepts it for the slot.
  if (width < kSmallest) {
    Open_Polyline.widthSet = width < 0;
    Open_Polyline.width = fileWidth(-width);
  } else if (wideWidth(width, slot)) {
    Open_Polyline.widthSet = 1;
    Open_Polyline.width = fileWidth(width);
  }
  wdwg_entity_header(AD_ENT_POLYLINE, Open_Polyline.layer, colour, lineType, slot);
  // The polyline's own point holds only the elevation, the first point's Z after conversion; X and
  // Y stay 0.
  record().pt[0] = adPoint{0, 0, first[2]};
  if (Open_Polyline.widthSet) record().real[0] = record().real[1] = Open_Polyline.width;
  record().flag[0] = flags;
  putExtrusion(Open_Polyline.ocs);
  // Taken before the append so that a handle is held even if it fails, and read again from the
  // header once it succeeds.
  Open_Polyline.handle = Dwg_Work_Buffers.header.enthandle;
  if (append(slot, kPolylineCode)) Open_Polyline.handle = Dwg_Work_Buffers.header.enthandle;
}

void wdwg_polyline_vertex(const Export_Point& point, int slot, int /*paper*/) {
  double p[3]{point[0], point[1], point[2]};
  // Uses the system fixed at the beginning, so all vertices lie in the frame of the polyline's
  // extrusion.
  toOcs(Open_Polyline.ocs, p);
  wdwg_entity_header(AD_ENT_VERTEX, Open_Polyline.layer, Mesh_Style.colour, Mesh_Style.lineType,
                     slot);
  copyPoint(record().pt[0], p);
  if (Open_Polyline.widthSet) record().real[0] = record().real[1] = Open_Polyline.width;
  append(slot, kVertexCode);
}

void wdwg_polyline_end(int slot, int paper, int viewportNumber) {
  // The end entity is written first, while the open polyline's layer still applies.
  wdwg_seqend_to(slot, paper);
  Open_Polyline.widthSet = 0;
  Open_Polyline.width = 0;
  // The number is used as an index, so only values inside the array store the handle, and 0 stands
  // for no viewport. The stored handle lets the polyline serve as that viewport's clip boundary.
  if (viewportNumber > 0 &&
      viewportNumber < static_cast<int>(std::size(Export_Writer_State.clipHandle)))
    Export_Writer_State.clipHandle[viewportNumber] = Open_Polyline.handle;
}

void wdwg_polyline2d_begin(double width, int flags, int colour, int lineType, int layer, int slot,
                           int /*paper*/) {
  Open_Polyline.layer = polylineLayer(layer, slot);
  Open_Polyline.ocs = Writer_Ocs{};
  // Any flag, such as the one for a closed polyline, turns the overall width off.
  Open_Polyline.widthSet = flags == 0 && wideWidth(width, slot);
  Open_Polyline.width = Open_Polyline.widthSet ? fileWidth(width) : 0;
  wdwg_entity_header(AD_ENT_POLYLINE, Open_Polyline.layer, colour, lineType, slot);
  if (Open_Polyline.widthSet) record().real[0] = record().real[1] = Open_Polyline.width;
  record().flag[0] = flags;
  if (append(slot, kPolyline2dCode)) Open_Polyline.handle = Dwg_Work_Buffers.header.enthandle;
}

void wdwg_polyline2d_vertex(const Export_Point& point, double width, double bulge, int flags,
                            int colour, int lineType, int layer, int slot, int /*paper*/) {
  wdwg_entity_header(AD_ENT_VERTEX, polylineLayer(layer, slot), colour, lineType, slot);
  copyPoint(record().pt[0], point);
  record().real[2] = bulge;
  record().flag[0] = flags;
  // Each vertex has its own width, but it is written only if the begin call found the polyline
  // wide.
  if (Open_Polyline.widthSet) record().real[0] = record().real[1] = fileWidth(width);
  append(slot, kVertex2dCode);
}

void wdwg_seqend_to(int slot, int /*paper*/) {
  // Negative colour and line type select the by-layer values, unless colours are switched to by
  // block.
  wdwg_entity_header(AD_ENT_SEQEND, Open_Polyline.layer, -1, -1, slot);
  append(slot, kSeqendCode);
}

void wdwg_seqend_slot(int slot, int paper) { wdwg_seqend_to(slot, paper); }
