// The editor's text blocks as commands: Send Text inserts the block of the
// exchange file (new, or in place of the block it came from), and the menu's
// Move Text Block and Delete Text Block act on a block the user picks. Each
// change is one undo step, followed by a full redraw.
#include "symbols/editor_block_commands.h"

#include <cstdint>
#include <cstring>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/nearest_symbol.h"
#include "display/entity_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/point_wrappers.h"
#include "gui/event_reader.h"
#include "gui/main_window_proc.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"

namespace {

constexpr const char* kNothingToInsert = "Nothing to insert.";
constexpr const char* kInsertCaption = "Editor Insert";
constexpr const char* kNewerVersion = "Newer version of editor text can not be read.";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kNoBlocks = "There are no text blocks to select.";
constexpr const char* kEditorCaption = "Yorvane Editor";
constexpr int kSendTextMode = 1;
constexpr int kPicked = 1;
// The Group Information post of the layer: high word 1, slot 9.
constexpr int kLayerSlot = 0x10009;

// A base scale of 0 counts as 1, so that a box keeps its size instead of shrinking to nothing.
double baseScale() {
  const double k = Drawing_Scale_Common.baseScale;
  return k != 0.0 ? k : 1.0;
}

// The box of the record in drawing units, downwards from the cursor.
int placeBoxOf(const Editor_Exchange_Record& r, double& x, double& y, double& z, double& scale) {
  // The height goes in negated: a box height of 50 at record scale 2 and base scale 1 is passed as
  // -100.
  const double k = baseScale();
  return Place_Text_Box(r.box_width * r.scale * k, -(r.box_height * r.scale * k), &x, &y, &z,
                        &scale);
}

// Commands call Editor_Undo_Step once before their first change and once more here, so that the
// changes between the two calls are undone together.
void endChange() {
  Editor_Undo_Step();
  Redraw_Picture();
}

}  // namespace

// The bits are copied, not converted: 1.0 is 0x3FF0000000000000, which gives low 0 and high
// 0x3FF00000.
void yv::doubleHalves(double value, int& low, int& high) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  low = static_cast<int>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
  high = static_cast<int>(static_cast<std::uint32_t>(bits >> 32));
}

void Editor_Undo_Step() { Journal_Step(0); }

void yv::groupInformationValues(int group, double x, double y, double z, double scale,
                                int (&values)[9]) {
  values[0] = group;
  const double halves[4] = {x, y, z, scale};
  // Value i fills slots 1 + 2i and 2 + 2i: x goes to 1 and 2, the scale to 7 and 8.
  for (int i = 0; i < 4; ++i) doubleHalves(halves[i], values[1 + 2 * i], values[2 + 2 * i]);
}

void Post_Group_Information(int group, double x, double y, double z, double scale, int layer) {
  const int message = static_cast<int>(gxEditorMessage(kEditorGroupInformation));
  int values[9] = {};
  yv::groupInformationValues(group, x, y, z, scale, values);
  // One post carries one value, with its slot number beside it; the layer follows under a slot
  // code of its own.
  for (int slot = 0; slot < 9; ++slot) Editor_Post(message, slot, values[slot]);
  Editor_Post(message, kLayerSlot, layer);
}

void Editor_Insert_Text(int insert_mode) {
  Editor_Exchange_Record r;
  Read_Exchange_File(yv::editorPaths().exchangeFile.c_str(), &r);
  if (!r.valid || (r.flags & yve::kForDrawing) == 0) {
    Free_Exchange_Record(&r);
    yv::above::showBox(kNothingToInsert, kInsertCaption, yv::box::IconInformation);
    return;
  }
  if (Exchange_Version_Known(&r) == 0) {
    Free_Exchange_Record(&r);
    gxErrorBox(kNewerVersion, kErrorCaption);
    return;
  }
  // Dropping the placement has three effects: the user is asked for the point, the block gets a
  // new group, and Insert_Text_Block_Lines uses the current layer instead of the record's.
  if (insert_mode != kSendTextMode) r.has_placement = false;
  double x = r.x, y = r.y, z = r.z;
  if (!r.has_placement || r.placement_known == 0) {
    double scale = 1.0;
    // The box is sized from the unscaled record, and the scale the user chose is applied only
    // afterwards. A cancelled box returns before the undo step and before anything is deleted.
    if (placeBoxOf(r, x, y, z, scale) != 1) {
      Free_Exchange_Record(&r);
      return;
    }
    Scale_Exchange_Record(&r, scale);
  }
  Editor_Undo_Step();
  // A block that names its group takes the place of that group's block.
  int group = 0;
  // Group 0 is a valid group here. This test does not look at placement_known, so a block whose
  // point the user had to give still replaces its old group.
  if (r.has_placement && r.group_known != 0 && r.group >= 0) {
    group = r.group;
    Delete_Text_Block_Entities(group);
  } else {
    group = Next_Free_Group();
  }
  int layer = 0;
  Insert_Text_Block_Lines(&r, &layer, group, x, y, z);
  // Taken before the record is freed, because the answer to the editor is posted after that.
  const double scale = r.scale;
  Free_Exchange_Record(&r);
  Post_Group_Information(group, x, y, z, scale, layer);
  endChange();
}

int Pick_Text_Block(int* group) {
  if (Any_Text_Block() == 0) {
    yv::above::showBox(kNoBlocks, kEditorCaption, yv::box::IconInformation);
    return 0;
  }
  // A pick that gives no symbol, or a symbol without a block's text record, asks again; only a
  // status other than kPicked ends the loop without a group.
  for (;;) {
    int n = 0, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, status, confirmed, yv::nearest_symbol::kEditorTexts);
    if (status != kPicked) return 0;
    if (n < 1) continue;
    Text_Record t;
    Read_Text_Record(&t, n);
    if (t.present == 0) continue;
    *group = t.group;
    return 1;
  }
}

// The block is read before its entities are deleted, since the record is then what it is rebuilt
// from; an unreadable block is left as it is. Undo steps and the redraw are left to the caller.
void Place_Text_Block_Again(int group, double x, double y, double z, double scale) {
  Editor_Exchange_Record r;
  Read_Text_Block(&r, group);
  if (r.valid) {
    Delete_Text_Block_Entities(group);
    Scale_Exchange_Record(&r, scale);
    int layer = 0;
    Insert_Text_Block_Lines(&r, &layer, group, x, y, z);
  }
  Free_Exchange_Record(&r);
}

// This first reading serves only the rubber band's start and the size of the box;
// Place_Text_Block_Again reads the block anew. Until the box is placed nothing has changed, so
// cancelling leaves no undo step.
void Move_Text_Block() {
  int group = 0;
  if (Pick_Text_Block(&group) != 1) return;
  Editor_Exchange_Record r;
  Read_Text_Block(&r, group);
  if (!r.valid) {
    Free_Exchange_Record(&r);
    return;
  }
  Rubber_Band_From(r.x, r.y, r.z);
  double x = 0, y = 0, z = 0, scale = 1.0;
  const int placed = placeBoxOf(r, x, y, z, scale);
  Free_Exchange_Record(&r);
  if (placed != 1) return;
  Editor_Undo_Step();
  Place_Text_Block_Again(group, x, y, z, scale);
  endChange();
}

void Delete_Text_Block() {
  int group = 0;
  if (Pick_Text_Block(&group) != 1) return;
  // Opened only after a successful pick, so an ended pick touches neither the journal nor the
  // picture.
  Editor_Undo_Step();
  Delete_Text_Block_Entities(group);
  endChange();
}
