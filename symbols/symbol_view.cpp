/*
 * Runs a pick loop over the palette of the current font: a picked symbol is checked for an extent,
 * described in messages and then drawn enlarged in the drawing area. The font number and the grid
 * rows come from Text_Settings, the symbol's size from Symbol_File_Image. Hiding the toolboxes and
 * laying out the panel are undone after the loop, so every way out of the loop has to reach those
 * last calls.
 */
#include "symbols/symbol_view.h"

#include <algorithm>
#include <string>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/symbol_cell.h"
#include "graphics/device_output.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/panel_symbol_cells.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_view;

namespace {

constexpr int kPicked = 1, kDrawingArea = 1, kPanelGone = 3;

// The character over the dot grid with its origin, advance and width
// marks and its name, its strokes drawn at the grid's size.
void drawLarge(int item) {
  Select_Output_Area(kDrawingArea);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  const int rows = Text_Settings.rows;
  const int cell = Symbol_View_Cell(y2 - y1, rows);
  Clear_Output_Area(kDrawingArea);
  Draw_Symbol_Cell(item, rows, cell);
}

}  // namespace

// The limits themselves belong to the smaller size: 350 gives 8, 351 to 480 give 12, and 481 gives
// 16.
int Symbol_View_Cell(int windowHeight) {
  if (windowHeight > 480) return 2 * kCellUnits;
  if (windowHeight > 350) return kCellUnits * 3 / 2;
  return kCellUnits;
}

int Symbol_View_Cell(int windowHeight, int gridRows) {
  const int cell = Symbol_View_Cell(windowHeight);
  return gridRows >= kGridRows ? cell / 2 : cell;
}

void Show_Symbol_Command() {
  Layout_Symbol_Panel();
  toolbox_hiding_mode(1);
  for (;;) {
    Prompt_Message(kPickMessage);
    int choice = 0, kind = 0;
    Screen_Menu_Pick(choice, kind, yv::text_input::kFirstPaletteList + Text_Settings.fontNumber, 0);
    if (kind != kPicked || choice < 1) break;
    double width = 0, height = 0;
    Panel_Symbol_Extent(choice, width, height);
    // Only a symbol without width and without height is refused; one with either of them is shown.
    if (width <= 0.0 && height <= 0.0) {
      Prompt_Message(kUndefinedMessage);
      continue;
    }
    // Palette items count from 1 and codes from 32, so item 34 is code 65, "A".
    Show_Message_Int(kCodeMessage, choice + kWholeCharacterSet);
    const std::string character(1, static_cast<char>(choice + kWholeCharacterSet));
    Show_Message_Text(kCharacterMessage, character, 1);
    // Items beyond kSymbols have no entry in sizes, and the test keeps the index inside the array.
    // Zero stands for no size and suppresses the message.
    const float size = choice <= yv::symfile::kSymbols ? Symbol_File_Image.sizes[choice - 1] : 0.0f;
    if (size != 0.0f) Show_Message_Real(kSizeMessage, size);
    drawLarge(choice);
  }
  toolbox_hiding_mode(0);
  Remove_Option_Panel(kPanelGone);
  Select_Output_Area(kDrawingArea);
}
