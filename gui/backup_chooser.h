#pragma once
// The backup chooser: the four backups of the drawing as pictures with their
// date and time, to back up into (mode 0) or to restore from (mode 1), and
// from it two pages of 25 automatic backups. What is done with the choice is
// the caller's; nothing here writes a file.
#include "gui/dlg_table.h"

// status out: 0 a choice was made (choice 1 to 4 a backup slot, 1000 + k the
// automatic backup at position k from the newest), 3 cancelled. option: the
// state of the option check box of mode 0.
void dlgBackupChooser(int& mode, int& choice, int& status, int& option);

// The picture reduction factor: [Miscellaneous] StretchFactor times the
// multiplier the auto-backup picture writer sets, kept within 2 to 16.
int Stretch_Factor();

namespace yv::backup_chooser {
inline constexpr int kCancelButton = 996;
inline constexpr int kPageButton = 5111;  // also the automatic-backups button
inline constexpr int kOptionBox = 220;
inline constexpr int kFirstSlotButton = 111;  // slot k: 110 + k; cell c: 111 + c
inline constexpr int kFirstPicture = 1111;    // slot k: 1110 + k; cell c: 1111 + c
inline constexpr int kFirstFileButton = 6111;
inline constexpr int kFileLabel = 6210;
inline constexpr int kCellsPerPage = 25;
inline constexpr int kAutomaticChoice = 1000;
inline constexpr int kChosen = 0, kCancelled = 3;

// The multiplier of Stretch_Factor (1 but while a picture is written).
void setStretchMultiplier(int m);
// Picture size in dialog base units for k pictures per row.
void pictureSize(int perRow, int& width, int& height);
// The number of automatic backups ([miscellaneous] AutoBackup).
int automaticSlots();
// The backup number shown first on the page at the offset (0 or 25).
int firstNumberShown(int offset);
// The painters of the backups' picture areas (the area's id tells the
// slot) and of the automatic backups' cells; none paints only the frame.
void setPicturePainter(Dlg_Area_Paint paint);
void setAutoPicturePainter(Dlg_Area_Paint paint);
// The automatic backup shown in the first cell of the page last built.
int firstShownNumber();
}  // namespace yv::backup_chooser
