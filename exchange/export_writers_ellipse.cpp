// Ellipses: an ELLIPSE from release code 5 (AC1012) on; before, a circle or
// arc in a block of its own, inserted with the ratio as its y scale.
#include <cmath>
#include <numbers>
#include <string>

#include "exchange/dxf_output_state.h"
#include "exchange/export_geometry.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::writers;

constexpr double kPi = std::numbers::pi;
constexpr double kSmallest = 1e-10;
constexpr double kFullAngle = 1e-5;
constexpr double kFullDistance = 1.0 / 10000.0;
constexpr int kFirstEllipseRelease = 5;
constexpr int kBlockCode = 205, kInsertCode = 206, kEllipseCode = 3206;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

// The block "YV_ELLIPSE<n>" of the major circle or arc, in slot 1; the
// list slot 1 held before is given back, so a block being defined by the
// caller goes on in its own list.
std::string ellipseBlock(const double (&centre)[3], double radius, double start, double end,
                         bool full) {
  // The counter moves on even when the block cannot be begun, so a number is not used twice within
  // one count.
  const std::string name = "YV_ELLIPSE" + std::to_string(Export_Setup_State.ellipseBlocks++);
  // The block's name has to go through text slot 1, so the caller's text is kept here and put back
  // on success and failure alike.
  const std::string slotText = yv::textSlot(1);
  adEntList* const slotList = Layer_Slot_Table.list[yv::dxf_slot::kBlock];
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  int status = 0;
  wdwg_block_begin(centre, yv::dxf_slot::kBlock, status);
  if (status == 0) {
    const int layer = Export_Writer_State.currentLayer;
    wdwg_entity_header(full ? AD_ENT_CIRCLE : AD_ENT_ARC, layer, -1, -1, yv::dxf_slot::kBlock);
    copyPoint(record().pt[0], centre);
    record().real[0] = radius;
    if (!full) {
      record().angle[0] = degrees(start);
      record().angle[1] = degrees(end);
    }
    append(yv::dxf_slot::kBlock, kBlockCode);
    wdwg_block_end(yv::dxf_slot::kBlock);
  }
  Layer_Slot_Table.list[yv::dxf_slot::kBlock] = slotList;
  Set_Text_Slot(1, slotText, static_cast<int>(slotText.size()));
  return status == 0 ? name : std::string{};
}

}  // namespace

// Turns the angle seen from the centre into the ellipse's parameter: pi / 4 at ratio 0.5 becomes
// atan2(1.414, 0.707) = 1.107. At quarter turns the two agree, so those return unchanged and free
// of rounding.
double wdwg_ellipse_angle(double angle, double ratio) {
  for (int k = -4; k <= 4; ++k)
    if (std::fabs(angle - k * kPi / 2) < kSmallest) return angle;
  if (ratio <= 0 || !std::isfinite(angle)) return angle;
  double p = std::atan2(std::sin(angle) / ratio, std::cos(angle));
  // atan2 answers within one turn, so the whole turns are added back: 2 pi + pi / 4 at ratio 0.5
  // gives 1.107 + 2 pi.
  p += std::round((angle - p) / (2 * kPi)) * 2 * kPi;
  return p;
}

void wdwg_ellipse(const Export_Point& angles, int colour, int lineType, int layer, double ratio,
                  const Export_Point& centre, const Export_Point& startPoint,
                  const Export_Point& endPoint, const Export_Point& majorAxisPoint,
                  double startAngle, double endAngle, double rotation, int& full, int slot,
                  int /*paper*/) {
  const double radius = dwg_dist3d(centre, majorAxisPoint);
  // Set before the early return, so a caller reads 0 for an ellipse too small to write.
  full = 0;
  if (radius < kSmallest) return;
  // Angles 0 and 2 pi fail the first test, but coinciding end points still make the ellipse full.
  // At radius 50 the ends must lie less than 0.005 apart.
  full = std::fabs(endAngle - startAngle) < kFullAngle ||
         dwg_dist3d(startPoint, endPoint) < radius * kFullDistance;
  const Writer_Ocs ocs = ocsOf(angles);
  layer = atLeastOne(layer);
  // Only the block insert uses the rotation; the ELLIPSE takes its direction from the major axis
  // vector.
  rotation += ocs.rotation;
  double start = wdwg_ellipse_angle(startAngle, ratio);
  double end = wdwg_ellipse_angle(endAngle, ratio);
  dwg_angle_norm(rotation);
  dwg_angle_norm(start);
  dwg_angle_norm(end);
  // Done after the normalising, so that the end stays at 2 pi.
  if (full) {
    start = 0;
    end = 2 * kPi;
  }
  if (Dxf_Output_State.release >= kFirstEllipseRelease) {
    wdwg_entity_header(AD_ENT_ELLIPSE, layer, colour, lineType, slot);
    copyPoint(record().pt[0], centre);
    // The major axis end is stored relative to the centre, and both stay in world coordinates.
    record().pt[1] = adPoint{majorAxisPoint[0] - centre[0], majorAxisPoint[1] - centre[1],
                             majorAxisPoint[2] - centre[2]};
    record().real[0] = ratio;
    record().real[1] = start;
    record().real[2] = end;
    putExtrusion(ocs);
    append(slot, kEllipseCode);
    return;
  }
  double c[3]{centre[0], centre[1], centre[2]};
  // The block is begun and inserted at the same converted centre.
  toOcs(ocs, c);
  const std::string block = ellipseBlock(c, radius, start, end, full != 0);
  if (block.empty()) return;
  wdwg_entity_header(AD_ENT_INSERT, layer, colour, lineType, slot);
  record().text[2] = block;
  copyPoint(record().pt[0], c);
  record().real[1] = 1;
  // A circle of radius 10 at ratio 0.5 comes out with half axes 10 and 5. The y scale also carries
  // the arc's ends to their places, which is why start and end are parameters here as well.
  record().real[2] = ratio;
  record().real[3] = 1;
  record().angle[0] = degrees(rotation);
  putExtrusion(ocs);
  append(slot, kInsertCode);
}
