// The dimension writers' state: the style cache of one export, the
// definition points of the current dimension and its block ring.
#include <new>

#include "base/engine_reset.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_writer_support.h"

YV_ENGINE_RECORD(Dimension_Style_Cache_Record, Dimension_Style_Cache);
YV_ENGINE_RECORD(Dimension_Points_Record, Dimension_Points);
YV_ENGINE_RECORD(Dimension_Writer_State_Record, Dimension_Writer_State);

namespace {
// Room for the styles most drawings need; the cache grows beyond it.
constexpr std::size_t kFirstStyles = 100;
}  // namespace

void wdwg_dim_setup(int& status) {
  Dimension_Style_Cache = Dimension_Style_Cache_Record{};
  Dimension_Points = Dimension_Points_Record{};
  Dimension_Writer_State = Dimension_Writer_State_Record{};
  try {
    Dimension_Style_Cache.style.reserve(kFirstStyles);
  } catch (const std::bad_alloc&) {
    status = 1;
    return;
  }
  Dimension_Style_Cache.allocated = 1;
  status = 0;
}

void wdwg_dim_free() {
  Dimension_Style_Cache = Dimension_Style_Cache_Record{};
  Dimension_Points = Dimension_Points_Record{};
}

void wdwg_dim_point(int code, const double (&point)[3]) {
  Dimension_Point p;
  for (int i = 0; i < 3; ++i) p.xyz[i] = point[i];
  p.code = code;
  Dimension_Points.point.push_back(p);
}

void wdwg_dim_ocs_point(double (&point)[3]) {
  const Dimension_Writer_State_Record& d = Dimension_Writer_State;
  if (d.open != 0) yv::writers::toOcs(d.ocs, point);
}
