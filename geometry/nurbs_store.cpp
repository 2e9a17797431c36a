// B-spline records in the drawing store: written with the file's point
// numbers, merged back with the merge's point offset.
#include <functional>
#include <string>

#include "database/chains.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/point_store.h"
#include "database/store_chain.h"
#include "database/work_arrays.h"
#include "geometry/nurbs_chain_layout.h"
#include "geometry/nurbs_entities.h"

namespace {

using namespace yv::nurbs;

// Words read before the layout checks anything: n_u, n_w, the two orders
// and the flags of a surface; n, order and flags of a curve.
constexpr std::size_t kSurfaceHeaderWords = 5, kCurveHeaderWords = 3;

using Layout_Reader = std::string (*)(const std::function<bool(int&)>&, yv::Nurbs_Chain_Words&);

void save(int head, int kind, Layout_Reader layout) {
  int node = head;
  yv::Nurbs_Chain_Words record;
  const std::string refused = layout(yv::nurbsChainSource(node), record);
  if (!refused.empty()) {
    // A record the reader would refuse is not carried into the file either:
    // an empty record (its 0 word) keeps the file in step.
    yv::reportRefusedNurbs(kind, head - kPlaneChainBase, refused);
    UFILBF(0);
    return;
  }
  for (std::size_t i = 0; i < record.words.size(); ++i)
    UFILBF(record.point[i] ? Get_Work_Int_1(record.words[i]) : record.words[i]);
  UFILBF(0);
}

int load(int head, int plane, int pointOffset, double* extents, int kind, Layout_Reader layout,
         std::size_t headerWords) {
  // A failed chain read ends the record (every later read would give -999).
  auto storeSource = [](int& word) {
    Read_Store_Word(word);
    return !yv::store::chainReadFailed();
  };
  yv::Nurbs_Chain_Words record;
  const std::string refused = layout(storeSource, record);
  int node = head;
  if (!refused.empty()) {
    yv::reportRefusedNurbs(kind, plane, refused);
    // Keep the reader in step: the rest of the record up to its 0 word goes,
    // unless the word that stopped the parser may have been that 0. The
    // header is read whole before it is checked, so a 0 among its words (a
    // plain flags word) is the record's own.
    const bool pastHeader = record.words.size() > headerWords;
    int word = pastHeader && record.words.back() == 0 ? 0 : 1;
    for (long skipped = 0;
         word != 0 && !yv::store::chainReadFailed() && skipped < 4 * yv::kMaxNurbsControls;
         ++skipped)
      Read_Store_Word(word);
    yv::endNurbsChain(node);
    return 1;
  }
  for (std::size_t i = 0; i < record.words.size(); ++i) {
    int word = record.words[i];
    if (record.point[i]) {
      word += pointOffset;
      Add_Plane_Ref_To_Point(word, plane);
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(word, x, y, z);
      if (extents != nullptr) Extend_Extents_3D(extents, x, y, z);
    }
    Append_Chain_Word(word, node);
  }
  int closing = 0;
  Read_Store_Word(closing);
  yv::endNurbsChain(node);
  return 0;
}

}  // namespace

void Save_Nurbs_Surface(int head) { save(head, kSurfaceKind, yv::readNurbsSurfaceWords); }
void Save_Nurbs_Curve(int head) { save(head, kCurveKind, yv::readNurbsCurveWords); }

int Load_Nurbs_Surface(int head, int plane, int pointOffset, double* extents) {
  return load(head, plane, pointOffset, extents, kSurfaceKind, yv::readNurbsSurfaceWords,
              kSurfaceHeaderWords);
}

int Load_Nurbs_Curve(int head, int plane, int pointOffset, double* extents) {
  return load(head, plane, pointOffset, extents, kCurveKind, yv::readNurbsCurveWords,
              kCurveHeaderWords);
}
