#include "database/journalled_puts.h"

#include <cstdlib>
#include <cstring>

#include "base/pending.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"

using namespace yv::journal;

namespace {

// A kind's image (its words before the extents block), its codes and stores.
struct Put_Kind {
  int cls;
  std::int32_t* words;
  int imageWords;
  int newCode, restoreCode;
  void (*number)(int, int&, int&);
  void (*put)(int);
  void (*afterNumber)(int);  // registration after the number is taken back
  void (*afterPut)(int);     // registration after a restore is stored
};

const Put_Kind kCurve{yv::kCurveClass, Current.curve.rec.w, yv::curve::kExtents, 301, 301,
                      New_Curve_Numbers, Put_Curve, nullptr, nullptr};
const Put_Kind kCircle{yv::kCircleClass, Current.circle.rec.w, yv::circle::kExtents, 401, 403,
                       New_Circle_Numbers, Put_Circle, Register_Circle_Points, nullptr};
const Put_Kind kPlane{yv::kPlaneClass, Current.plane.rec.w, yv::plane::kExtents, 601, 603,
                      New_Plane_Numbers, Put_Plane, nullptr, nullptr};
const Put_Kind kDimension{yv::kDimensionClass, Current.dimension.rec.w, yv::dimension::kExtents, 701, 703,
                          New_Dimension_Numbers, Put_Dimension, nullptr, Register_Dimension_Points};

void journalledPut(const Put_Kind& k, int n, int mode) {
  if (Journal_Suspended() == 0) {
    const int changed = k.cls * kClassFactor + kChanged;
    int count = k.imageWords, first = 1, code = changed;
    if (mode == 0) {
      code = k.newCode;
    } else if (mode == 1) {
      code = k.restoreCode;
    } else if (mode == 2) {
      std::memcpy(Journal.beforeImage, k.words, sizeof(std::int32_t) * k.imageWords);
      Journal.beforeImage[0] = std::abs(Journal.beforeImage[0]);
      Journal.beforeClass = k.cls;
      Journal.beforeEntity = n;
      return;
    } else if (mode == 3 && Journal.beforeClass == k.cls && Journal.beforeEntity == n) {
      // A before image of this very entity: both images. Without one the
      // change is journalled with its image after only, never a stale image.
      count = 2 * k.imageWords;
      first = k.imageWords + 1;
      code = k.cls * kClassFactor + kBeforeAfter;
      std::memcpy(&Journal.pending[1], Journal.beforeImage, sizeof(std::int32_t) * k.imageWords);
    }
    std::memcpy(&Journal.pending[first], k.words, sizeof(std::int32_t) * k.imageWords);
    if (first != 1) Journal.pending[first] = std::abs(Journal.pending[first]);
    if (mode == 3) Journal.beforeClass = Journal.beforeEntity = 0;
    Journal.pendingCount = count;
    Journal_Record(code, n);
  }
  if (mode == 1) {
    int failed = 0, number = n;
    k.number(1, failed, number);
    if (k.afterNumber != nullptr) k.afterNumber(n);
  }
  k.put(n);
  if (mode == 1 && k.afterPut != nullptr) k.afterPut(n);
}

}  // namespace

void Put_Curve_J(int n, int mode) { journalledPut(kCurve, n, mode); }
void Put_Circle_J(int n, int mode) { journalledPut(kCircle, n, mode); }
void Put_Plane_J(int n, int mode) { journalledPut(kPlane, n, mode); }
void Put_Dimension_J(int n, int mode) { journalledPut(kDimension, n, mode); }

// The point reference routines these need are not built yet.
void Register_Circle_Points(int /*n*/) { YV_PENDING(); }
void Register_Dimension_Points(int /*n*/) { YV_PENDING(); }
