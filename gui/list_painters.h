#pragma once
// Painters of the owner-drawn pickers of status line 1: the pen picker (a
// swatch of the pen's colour and its number) and the line-width picker (a bar
// as thick as the width and its text).
#include <utility>
#include <vector>

#include "gui/dlg_table.h"

void guiPaintPenItem(const Dlg_Draw_Item& item);
void guiPaintLineWidthItem(const Dlg_Draw_Item& item);
// The line-style list of the line-type picker: a drawn sample of each
// built-in line type beside its name (a list of user types shows names).
void guiPaintLineStyleItem(const Dlg_Draw_Item& item);

namespace yv {
// The line-width picker's bar for an item of that height: its length and
// thickness in pixels (entry 0 to 11; the edit field's bar is smaller).
struct Width_Bar {
  int length = 0;
  int thickness = 0;
  int side = 0;  // the square the bar is centred in
};
Width_Bar lineWidthBar(int itemHeight, int entry, bool editField);
// The colour pen n is drawn in: the display layer's colour table (entry
// n + 3; pens below 1 or past the table take pen 1), or the window pens'
// colours before a table is loaded.
unsigned pickerPenColour(int n);
// The drawn runs [from, to) of a line type's sample `length` pixels long:
// its pattern repeated every kSampleRepeat pixels (a dot one pixel long);
// one run over the whole length for the solid line and types without a
// dash pattern.
inline constexpr int kSampleRepeat = 32;
std::vector<std::pair<int, int>> lineTypeSampleRuns(int lineType, int length);
}  // namespace yv
