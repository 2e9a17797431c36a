/*
 * Turns slots, layers, widths and orientation angles into what the entity writers put in a record.
 * An orientation travels as one Writer_Ocs: ocsOf builds it from the angles, toOcs moves points
 * into it and putExtrusion hands its direction to the entity header. append comes last, adding the
 * prepared entity to the list that listOf finds for the slot.
 */
#include "exchange/export_writer_support.h"

#include <cmath>
#include <numbers>

#include "exchange/dxf_output_state.h"
#include "exchange/export_geometry.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/ocs_geometry.h"
#include "exchange/ocs_vectors.h"

namespace yv::writers {

namespace {
constexpr double kTurned = 1e-10;
}  // namespace

adEntList* listOf(int slot) {
  if (slot < 0 || slot >= static_cast<int>(std::size(Layer_Slot_Table.list))) return nullptr;
  return Layer_Slot_Table.list[slot];
}

bool spaceSlot(int slot) { return slot == yv::dxf_slot::kModel || slot == yv::dxf_slot::kPaper; }

int atLeastOne(int layer) { return layer < 2 ? 1 : layer; }

bool wideWidth(double width, int slot) {
  return Export_Settings.thickLinesOn != 0 && width >= Export_Settings.thickThreshold &&
         spaceSlot(slot);
}

double fileWidth(double width) {
  // Width 10 at scale 50 gives 0.2; a scale of 0 or less leaves the width unchanged.
  const double scale = Export_Settings.drawingScale;
  return scale > 0 ? width / scale : width;
}

Writer_Ocs ocsOf(const double (&angles)[3]) {
  Writer_Ocs ocs;
  // Angles 90, 0, 0 leave on at 0 and give a rotation of pi / 2.
  if (std::fabs(angles[1]) < kTurned && std::fabs(angles[2]) < kTurned) {
    ocs.rotation = angles[0] * std::numbers::pi / 180.0;
    return ocs;
  }
  double pair1[2], pair2[2];
  dwg_ocs_from_angles(angles[0], angles[1], angles[2], ocs.extrusion, ocs.rotation, pair1, pair2);
  ocs.on = 1;
  dwg_arbitrary_x(ocs.extrusion, ocs.axisX);
  yv::ocs::cross(ocs.extrusion, ocs.axisX, ocs.axisY);
  yv::ocs::normalise(ocs.axisY);
  return ocs;
}

void toOcs(const Writer_Ocs& ocs, double (&point)[3]) {
  if (!ocs.on) return;
  const auto dot = [&](const double(&axis)[3]) {
    return axis[0] * point[0] + axis[1] * point[1] + axis[2] * point[2];
  };
  // All three products are taken before point changes, because dot reads point itself.
  const double x = dot(ocs.axisX), y = dot(ocs.axisY), z = dot(ocs.extrusion);
  point[0] = x;
  point[1] = y;
  point[2] = z;
}

void putExtrusion(const Writer_Ocs& ocs) { wdwg_extrusion(ocs.on, ocs.extrusion); }

bool append(int slot, int code) { return dwg_add_entity(listOf(slot), code); }

void copyPoint(adPoint& to, const double (&from)[3]) {
  to.x = from[0];
  to.y = from[1];
  to.z = from[2];
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace yv::writers
