// The picture slot table and the picture areas of dialogs.
#include "gui/picture_areas.h"

#include <string>

#include "base/engine_reset.h"
#include "gui/dlg_events.h"
#include "gui/dlg_widgets.h"
#include "gui/event_reader.h"
#include "gui/gui_fonts.h"

YV_ENGINE_RECORD(Picture_Slot_Table_Record, Picture_Slot_Table);

namespace {

constexpr int kFramedKind = 1, kTitledKind = 2, kLastFrameKind = 8;
constexpr int kLastSlot = kPictureSlotCount - 1;
constexpr int kPreviewSlot = 0;

struct Painters {
  Dlg_Area_Paint slot = nullptr;
  Dlg_Area_Paint preview = nullptr;
};
Painters g_painters;

void resetPainters() { g_painters = Painters{}; }
YV_ENGINE_RESET_HOOK(resetPainters);

// Every live graphic area in the dialogs with that id, the window-table index
// of the first; -1 when there is none. The option dialogs' framed boxes
// share the ids from 19000, so a slot whose id one of them holds is in use
// as well.
int liveAreaWithId(int id) {
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Graphic_Area& a : r->graphicAreas)
      if (a.id == id) return a.index;
  }
  return -1;
}

bool slotFree(int slot) { return liveAreaWithId(kPictureAreaFirstId + slot) < 0; }

int following(int slot) { return slot >= kLastSlot ? kPictureSlotWrap : slot + 1; }

// The first free slot from the counter on, going round as the counter does
// (after 320 to 160), then the slots below 160 the counter has left behind;
// -1 when every one is held.
int freeSlot() {
  int slot = Picture_Slot_Table.next;
  if (slot < kFirstAddedPictureSlot || slot > kLastSlot) slot = kFirstAddedPictureSlot;
  for (int tried = 0; tried <= kLastSlot - kPictureSlotWrap; ++tried, slot = following(slot))
    if (slot >= kFirstAddedPictureSlot && slotFree(slot)) return slot;
  for (slot = kFirstAddedPictureSlot; slot <= kLastSlot; ++slot)
    if (slotFree(slot)) return slot;
  return -1;
}

int fitPart(int kind) { return kind > kLastFrameKind ? kind * kPictureFitFactor : 0; }

std::string limitedName(const char* name) {
  std::string n = name ? name : "";
  if (n.size() >= static_cast<std::size_t>(kPictureNameLength))
    n.resize(static_cast<std::size_t>(kPictureNameLength - 1));
  return n;
}

void paintSlot(const Dlg_Graphic_Area& area) {
  if (g_painters.slot) g_painters.slot(area);
}
void paintPreview(const Dlg_Graphic_Area& area) {
  if (g_painters.preview) g_painters.preview(area);
}

}  // namespace

void dlgAddPictureArea(int& row, int& id, const char* fileName, const char* title, int& kind,
                       int& x, int& y, int& width, int& height, int& painterArgument) {
  id = 0;
  if (!yv::dialogRow(row)) return;
  const int slot = freeSlot();
  if (slot < 0) {
    gxNoticeBox(gxMessageText(kNoFreePictureSlotMessage));
    return;
  }
  int ax = x, ay = y, aw = width, ah = height;
  if (kind == kFramedKind) {
    dlgGroupBox(row, "", x, y - 4, width, height + 4);
    ax = x + 4, ay = y + 4, aw = width - 8, ah = height - 8;
  } else if (kind == kTitledKind) {
    dlgGroupBox(row, title ? title : "", x, y - 2, width, height + 2);
    ax = x + 4, ay = y + 6, aw = width - 8, ah = height - 10;
  }
  Picture_Slot& s = Picture_Slot_Table.slots[slot];
  s.fileName = limitedName(fileName);
  const int areaId = kPictureAreaFirstId + slot;
  const int index = dlgGraphicArea(row, areaId, ax, ay, aw, ah, 0, paintSlot, painterArgument);
  if (index < 0) return;
  s.areaWord = index + fitPart(kind);
  id = areaId;
  Picture_Slot_Table.next = following(slot);
}

void dlgSetPictureArea(int& fit, int& id, const char* fileName) {
  const int slot = yv::picture_areas::slotOfId(id);
  if (slot < kFirstAddedPictureSlot) return;
  const int index = liveAreaWithId(id);
  if (index < 0) return;
  Picture_Slot& s = Picture_Slot_Table.slots[slot];
  s.fileName = limitedName(fileName);
  s.areaWord = index + fitPart(fit);
  dlgGraphicAreaPaint(index);
}

void dlgAddPreviewBox(int& row, int& rightEdge) {
  if (!yv::dialogRow(row)) return;
  dlgGroupBoxMsg(row, kPreviewTitleMessage, rightEdge - 250, 25, 245, 120);
  const int index =
      dlgGraphicArea(row, kPreviewBoxId, rightEdge - 246, 33, 237, 108, 0, paintPreview, 0);
  if (index >= 0) Picture_Slot_Table.slots[kPreviewSlot].areaWord = index;
}

void dlgFreePickerList() {}

void dlgResetPictureCounter() { Picture_Slot_Table.next = kFirstAddedPictureSlot; }

namespace yv::picture_areas {
void setSlotPainter(Dlg_Area_Paint paint) { g_painters.slot = paint; }
void setPreviewPainter(Dlg_Area_Paint paint) { g_painters.preview = paint; }
int slotOfId(int id) {
  const int slot = id - kPictureAreaFirstId;
  return slot >= 0 && slot < kPictureSlotCount ? slot : -1;
}
int fitCode(int areaWord) { return areaWord / kPictureFitFactor; }
int areaIndex(int areaWord) { return areaWord % kPictureFitFactor; }
}  // namespace yv::picture_areas
