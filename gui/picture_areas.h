#pragma once
// Picture areas of dialogs: each is a graphic area tied to a picture file by
// a slot of one table, where the picture painters find the file to draw and
// how to fit it. Slots 0 to 39 belong to the program's own dialogs (the
// backup choosers, the file dialog's preview box); areas the engine adds take
// the slots above, with control id 19000 + slot.
#include <string>

#include "gui/dlg_table.h"

inline constexpr int kPictureSlotCount = 321;  // slots 0 .. 320
inline constexpr int kFirstAddedPictureSlot = 40;
inline constexpr int kPictureSlotWrap = 160;  // where the counter goes after slot 320
inline constexpr int kPictureAreaFirstId = 19000;
inline constexpr int kPictureNameLength = 256;
inline constexpr int kPictureFitFactor = 100000;
inline constexpr int kPreviewBoxId = 1111;
inline constexpr int kPreviewTitleMessage = 3073;
// Shown when every slot above the program's own is held by a live area.
inline constexpr int kNoFreePictureSlotMessage = 4980;

struct Picture_Slot {
  std::string fileName;  // at most 255 characters
  // The area's window-table index, plus the fit code times 100000 when a fit
  // code above 8 was given.
  int areaWord = 0;
};

struct Picture_Slot_Table_Record {
  Picture_Slot slots[kPictureSlotCount];
  int next = kFirstAddedPictureSlot;  // the slot the next added area looks at first
};
extern Picture_Slot_Table_Record Picture_Slot_Table;

// Adds to the row a picture area showing the file, framed by kind: 1 an
// untitled frame, 2 a frame with the title, any other none (a kind above 8 is
// also the fit code the painter scales the picture with). Geometry in base
// units; the painter argument is the area's unit mode. id out: 19000 + the
// slot; 0 when the row is not live or no slot is free (the latter with a
// message).
void dlgAddPictureArea(int& row, int& id, const char* fileName, const char* title, int& kind,
                       int& x, int& y, int& width, int& height, int& painterArgument);
// A new picture and fit code for the live area of an added slot, painted at
// once; any other id (the program's own slots, areas not made or gone) is
// left alone.
void dlgSetPictureArea(int& fit, int& id, const char* fileName);
// The preview box of the file-selection dialog, its right edge at the given
// x (base units): a frame titled "Preview" with the preview picture inside.
void dlgAddPreviewBox(int& row, int& rightEdge);
// Close-down of the display: the line-type picker's user list goes. The
// picker builds that list afresh each time it opens and drops it when it
// closes, so nothing is left to release here.
void dlgFreePickerList();
// The last dialog row is released: added areas start again at slot 40.
void dlgResetPictureCounter();

namespace yv::picture_areas {
// The painters of added areas and of the preview box (the image layer's);
// none leaves the area blank.
void setSlotPainter(Dlg_Area_Paint paint);
void setPreviewPainter(Dlg_Area_Paint paint);
// The slot of an area id (19000 + slot), -1 for an id outside the table.
int slotOfId(int id);
// The fit code and window-table index kept in a slot's area word.
int fitCode(int areaWord);
int areaIndex(int areaWord);
}  // namespace yv::picture_areas
