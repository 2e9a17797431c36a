// Block references and their attributes. A reference to a block the export
// has not written yet makes an empty placeholder block first, so the file
// never names a block it lacks; the block's definition fills it later.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/text_case.h"
#include "base/tracing.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_geometry.h"
#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::writers;

// Writes block references and, after them, attributes placed in a column below the insertion
// point. wdwg_insert takes the block name from text slot 1, makes sure the block exists, and
// remembers the insertion point in Export_Writer_State. wdwg_attrib starts from that point when
// its counter is 0 and moves the stored position down on each call, so the calls must come in
// order after their reference.
constexpr double kSmallest = 1e-10;
constexpr int kInsertCode = 228, kAttribCode = 227, kPlaceholderCode = 4747;
constexpr int kNoBlockHeaderCode = 1062;
constexpr int kAttributeMode = -5;
constexpr int kInvisible = 1;

adEntityRecord& record() { return Dwg_Work_Buffers.record; }

// Case is ignored, so "Bolt" and "BOLT" count as one block and no second placeholder is made.
bool listed(const std::string& name) {
  const auto& rows = Block_Name_List.row;
  return std::any_of(rows.begin(), rows.end(),
                     [&](const Block_Name_Row& r) { return yv::sameIgnoringCase(r.name, name); });
}

// An empty block of that name based at the point; false when the kit
// cannot give its header back.
bool placeholder(const std::string& name, const double (&base)[3]) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  const adHandle handle = wdwg_new_block_header(name);
  adBlkhdr header;
  if (!dwg || !adSeekBlockheader(dwg, handle, &header)) {
    ctracePrintf("0 error adSeekBlockheader :\n");
    dwg_kit_error(kNoBlockHeaderCode);
    return false;
  }
  // The block slot is pointed at the new block's own entity list while its BLOCK and ENDBLK are
  // appended, then set back. Without the restoring step, later entities for that slot would land
  // in the placeholder.
  adEntList* const slotList = Layer_Slot_Table.list[yv::dxf_slot::kBlock];
  Layer_Slot_Table.list[yv::dxf_slot::kBlock] = adBlkhdrEntList(dwg, &header);
  const int layer = Export_Writer_State.currentLayer;
  wdwg_entity_header(AD_ENT_BLOCK, layer, -1, -1, yv::dxf_slot::kBlock);
  record().text[2] = name;
  copyPoint(record().pt[0], base);
  append(yv::dxf_slot::kBlock, kPlaceholderCode);
  wdwg_entity_header(AD_ENT_ENDBLK, layer, -1, -1, yv::dxf_slot::kBlock);
  append(yv::dxf_slot::kBlock, kPlaceholderCode);
  Layer_Slot_Table.list[yv::dxf_slot::kBlock] = slotList;
  // Listing the name lets the next reference to it skip this step.
  Block_Name_List.row.push_back({name, handle, 0});
  return true;
}

// A factor of practically zero would flatten the block, so it becomes 1. Negative factors keep
// their sign, and with it the mirroring.
double scaleOf(double s) { return std::fabs(s) < kSmallest ? 1.0 : s; }

}  // namespace

void wdwg_insert(const Export_Point& point, double rotation, const Export_Point& angles,
                 double xScale, double yScale, double zScale, int lineType, int colour, int layer,
                 int slot, int /*paper*/, int /*attributesFollow*/, int& status) {
  // Group 66 needs no setting: the kit writes it when ATTRIBs follow.
  status = 0;
  // Stored before the conversion to the entity's own coordinate system, as the attributes are
  // placed without an extrusion.
  for (int i = 0; i < 3; ++i) Export_Writer_State.lastInsertion[i] = point[i];
  const Writer_Ocs ocs = ocsOf(angles);
  // Turning the angles into an extrusion leaves a rotation about the new axis, which is added to
  // the reference's own before normalising.
  rotation += ocs.rotation;
  dwg_angle_norm(rotation);
  double at[3]{point[0], point[1], point[2]};
  toOcs(ocs, at);
  const std::string name = dwg_block_name(yv::textSlot(1));
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  const bool known = (dwg && adBlkhdrFindName(dwg, name) != 0) || listed(name);
  // Without a block header no reference is written, as it would name a block the file lacks.
  if (!known && !placeholder(name, at)) return;
  // This must follow the placeholder, which uses the same header and record buffers for its own
  // entities.
  wdwg_entity_header(AD_ENT_INSERT, atLeastOne(layer), colour, lineType, slot);
  adEntityRecord& r = record();
  copyPoint(r.pt[0], at);
  r.real[1] = scaleOf(xScale);
  r.real[2] = scaleOf(yScale);
  r.real[3] = scaleOf(zScale);
  r.angle[0] = degrees(rotation);
  r.text[2] = name;
  putExtrusion(ocs);
  append(slot, kInsertCode);
}

void wdwg_attrib(int mode, int counter, int slot, int /*paper*/) {
  // A reference, so the move at the end of this function carries over to the next call.
  double(&at)[3] = Export_Writer_State.attributePosition;
  if (counter == 0)
    std::copy(std::begin(Export_Writer_State.lastInsertion),
              std::end(Export_Writer_State.lastInsertion), at);
  const double size = Export_Setup_State.textSize;
  // Other modes write nothing but still use up a line of the column.
  if (mode == kAttributeMode) {
    std::string tag = yv::textSlot(1);
    std::replace(tag.begin(), tag.end(), ' ', '_');  // a tag holds no blanks
    if (tag.empty()) tag = "_";
    wdwg_entity_header(AD_ENT_ATTRIB, Export_Writer_State.currentLayer, -1, -1, slot);
    adEntityRecord& r = record();
    copyPoint(r.pt[0], at);
    r.real[0] = size;
    r.text[1] = yv::textSlot(2);
    r.text[2] = tag;
    r.flag[0] = kInvisible;
    r.text[7] = "Standard";
    append(slot, kAttribCode);
  }
  // The next attribute sits one and a half text heights lower: with size 2 and a first one at y =
  // 10, the second is at y = 7.
  at[1] -= 1.5 * size;
}
