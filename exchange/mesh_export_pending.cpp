#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/mesh_export.h"

// Pending: the DXF/DWG export kit is not built yet. The entities it would be
// given are listed in memory instead.

namespace {
constexpr int kMeshType = 19, kVertexType = 20, kSequenceEndType = 17;
constexpr int kControlVertexFlag = 80;
constexpr int kRowStride = 16;
}  // namespace

void wdwg_mesh(const double* points, int m, int n, int /*densityM*/, int /*densityN*/,
               int smoothType, int /*slot*/, int /*paperSpace*/) {
  YV_PENDING();
  auto& items = yv::exportedItems();
  items.push_back({kMeshType, 0, 0, 0, smoothType});
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      const double* p = points + 3 * (i * kRowStride + j);
      items.push_back({kVertexType, p[0], p[1], p[2], kControlVertexFlag});
    }
}

void wdwg_vertex(double x, double y, double z, int flag, int /*slot*/, int /*paperSpace*/) {
  YV_PENDING();
  yv::exportedItems().push_back({kVertexType, x, y, z, flag});
}

void wdwg_seqend() {
  YV_PENDING();
  yv::exportedItems().push_back({kSequenceEndType, 0, 0, 0, 0});
}

std::vector<yv::Exported_Item>& yv::exportedItems() {
  static std::vector<Exported_Item> items;
  return items;
}
YV_ENGINE_RESET_HOOK([] { yv::exportedItems().clear(); });
