// Polygon meshes (the Bezier surfaces' control nets) and their vertices,
// in the mesh style's layer, colour, line type and entity list.
#include <algorithm>

#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"
#include "exchange/mesh_export.h"

namespace {

using namespace yv::writers;

// Writes a polygon mesh as a polyline entity followed by one vertex entity per grid point. Layer,
// colour and line type come from Mesh_Style, which must be set beforehand. wdwg_mesh does not
// close the sequence; wdwg_seqend does that.
constexpr int kSeqendCode = 111, kMeshCode = 222, kMeshVertexCode = 223;
constexpr int kMeshFlag = 16, kControlVertexFlag = 80;
constexpr int kRowStride = 16;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

// A slot of -1 stands for the one held in the mesh style.
int slotOf(int slot) { return slot == -1 ? Mesh_Style.slot : slot; }

void header(int kind, int slot) {
  wdwg_entity_header(kind, atLeastOne(Mesh_Style.layer), Mesh_Style.colour, Mesh_Style.lineType,
                     slot);
}

}  // namespace

void wdwg_mesh_style(int colour, int lineType, int layer, int slot, int paper) {
  Mesh_Style = Mesh_Style_Record{colour, lineType, layer, slot, paper};
}

void wdwg_mesh_colour(int colour, int lineType) {
  Mesh_Style.colour = colour;
  Mesh_Style.lineType = lineType;
}

void wdwg_mesh(const double* points, int m, int n, int densityM, int densityN, int smoothType,
               int slot, int /*paperSpace*/) {
  // A mesh holds every vertex its counts name: rows of at most 16 points.
  if (!points || m < 1 || n < 1) return;
  // Clamped before it is written as a count, so the header and the vertices that follow agree.
  n = std::min(n, kRowStride);
  slot = slotOf(slot);
  header(AD_ENT_POLYLINE, slot);
  adEntityRecord& r = record();
  r.flag[0] = kMeshFlag;
  r.flag[1] = m;
  r.flag[2] = n;
  r.flag[3] = densityM;
  r.flag[4] = densityN;
  r.flag[5] = smoothType;
  // Without its polyline the vertices would belong to nothing.
  if (!append(slot, kMeshCode)) return;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      // Rows always start 16 points apart, however many are used: with n = 4, row 1 begins at
      // point 16, which is double 48.
      const double* p = points + 3 * (i * kRowStride + j);
      wdwg_vertex(p[0], p[1], p[2], kControlVertexFlag, slot, -1);
    }
}

void wdwg_vertex(double x, double y, double z, int flag, int slot, int /*paperSpace*/) {
  slot = slotOf(slot);
  header(AD_ENT_VERTEX, slot);
  record().pt[0] = adPoint{x, y, z};
  record().flag[0] = flag;
  append(slot, kMeshVertexCode);
}

void wdwg_seqend() {
  header(AD_ENT_SEQEND, Mesh_Style.slot);
  append(Mesh_Style.slot, kSeqendCode);
}
