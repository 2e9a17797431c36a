#pragma once
// The painters that draw pictures into the graphic areas of dialogs: the
// backup and automatic-backup pictures of the backup chooser, the pictures
// of added picture areas and the file dialog's preview box, and the
// thumbnail of the current drawing. installPicturePainters hands them to
// the dialogs at the program's start.
#include <string>

struct Dlg_Graphic_Area;

// The picture file of backup thumbnail n: 1 to 4 the four backups, 5 to 8
// "AUTOBACK\ABCK1.TIF" to "AUTOBACK\ABCK4.TIF"; completed against the work
// folder. Empty for another n.
std::string imgBackupThumbName(int n);
// The automatic backup a cell of the chooser shows: the first number shown
// plus the cell, less the number of automatic backups when it is beyond it.
int imgAutoBackupNumber(int firstShown, int cell, int slots);
// The picture file "AUTOBACK\ABCKnnn.TIF" of an automatic backup, completed.
std::string imgAutoBackupThumbName(int number);

// The thumbnail container of the current drawing, and the slot of it the
// drawing's thumbnail area shows (set repaints the dialog's first area).
std::string imgPictureFileName();
void imgSetPictureSlot(int slot);

// The painters: each draws the area's picture over it, fitted (the dialog
// pictures stretched with their fit code as the transparency mode), and
// draws nothing when the picture cannot be read. The drawing's thumbnail
// is the file dialog's preview box: the picture of the read slot of the
// current drawing's thumbnail container.
void imgShowBackupThumb(const Dlg_Graphic_Area& area);
void imgShowAutoBackupThumb(const Dlg_Graphic_Area& area);
void imgShowDialogPicture(const Dlg_Graphic_Area& area);
void imgShowDrawingThumb(const Dlg_Graphic_Area& area);

namespace yv {
void installPicturePainters();
}  // namespace yv
