// Symbol > Create Symbols...: the editor's run over the current symbol
// file, from the access lock and the choice of operation to the file
// written back.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/store_open.h"
#include "graphics/device_output.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_editor_surroundings.h"
#include "symbols/symbol_file_dialogs.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_metrics.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/symbol_view.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_editor;

namespace {

constexpr int kPicked = 1, kCancelKinds = 2, kPanelGone = 3, kCurrentOnly = -1;
constexpr int kLayoutStep = 256;

Symbol_Editor_State_Record& S = Symbol_Editor_State;

// The header's access code is a lock against editing a file by accident,
// not a secret kept: whoever reads the file reads it. It is handed to the
// check as it stands and never shown, logged or traced.
bool unlocked() {
  const int word = Symbol_File_Image.header2;
  const std::string code = word == 0 ? std::string("    ") : Unpack_Header_Code(word);
  return Check_Access_Code(code) != 0;
}

int pickSymbol(int message) {
  Prompt_Message(message);
  int choice = 0, kind = 0;
  Screen_Menu_Pick(choice, kind, yv::text_input::kFirstPaletteList + Text_Settings.fontNumber, 0);
  const bool chosen = kind == kPicked && choice >= 1 && choice <= yv::symfile::kSymbols;
  return chosen ? choice : 0;
}

// The grid of the run and the layout word that names it.
void setUpGrid() {
  Apply_Text_Style();
  std::string name;
  if (Text_Settings.fontNumber > 0) Symbol_File_Name(Text_Settings.fontNumber, name);
  int loaded = 0, number = 0;
  Load_Symbol_File(name, kCurrentOnly, loaded, number);
  Layout_Symbol_Panel();
  const int characters = Symbol_File_Image.layout / kLayoutStep;
  S.rows = Symbol_File_Image.layout % kLayoutStep;
  if (S.operation == kFromDrawing || S.operation == kOnGrid) S.rows = kGridRows;
  Symbol_File_Image.layout = characters * kLayoutStep + S.rows;
  Select_Output_Area(yv::area::kDrawingArea);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  S.cell = Symbol_View_Cell(y2 - y1, S.rows);
}

void characterCount() {
  int count = Symbol_File_Image.layout / kLayoutStep;
  const int before = count;
  Ask_Symbol_Count(count);
  Symbol_File_Image.layout = count * kLayoutStep + Symbol_File_Image.layout % kLayoutStep;
  if (count != before) S.changed = true;
}

// One picked symbol worked on; the file counts as changed only when
// something was stored, so that a declined copy asks no save.
void editSymbol(int symbol) {
  bool stored = false;
  switch (S.operation) {
    case kDelete:
      deleteSymbol(symbol);
      S.changed = true;
      return;
    case kFromDrawing: stored = defineFromDrawing(symbol); break;
    case kOnGrid: {
      const int second = pickSymbol(kSecondPickMessage);
      if (second == 0) return;
      stored = second == symbol ? drawOnGrid(symbol) : copySymbol(symbol, second);
      break;
    }
    default: return;
  }
  if (!stored) return;
  S.changed = true;
  Layout_Symbol_Panel();
  Compute_Symbol_Palette_Scale();
}

// A changed file is written back, and the drawing's entry of it looked up
// afresh, so that its texts draw the new symbols.
void saveChanges() {
  if (!S.changed) return;
  Save_Symbol_File();
  yv::refreshSymbolFileEntry(Text_Settings.fontNumber);
}

// The grid's strokes switched the pen, its width and style: the user gets
// them back as they were before the run, with the toolboxes.
void finish(const Surroundings& before) {
  Remove_Option_Panel(kPanelGone);
  saveChanges();
  restoreSurroundings(before);
  toolbox_hiding_mode(0);
}

}  // namespace

void Edit_Symbol_File_Command(int& status) {
  status = 0;
  // The size question's last answers hold from run to run.
  const int sizeAnswer = S.sizeAnswer;
  const double lastSize = S.lastSize;
  S = Symbol_Editor_State_Record{};
  S.sizeAnswer = sizeAnswer;
  S.lastSize = lastSize;
  Prompt_Message(kStartMessage);
  int loaded = 0;
  Reload_Symbol_File(loaded);
  if (loaded != 0) return;
  if (!unlocked()) {
    Prompt_Message(kRefusedMessage);
    return;
  }
  int choice = kFromDrawing, kind = 0;
  Choose_Option(choice, kFirstItem, kItems, kind, kTitle);
  if (kind > kCancelKinds || choice < kFromDrawing || choice > kCount) return;
  S.operation = choice;
  if (S.operation == kCount) {
    characterCount();
    saveChanges();
    return;
  }
  const Surroundings before = currentSurroundings();
  setUpGrid();
  toolbox_hiding_mode(1);
  for (;;) {
    const int symbol = pickSymbol(kPickMessage);
    if (symbol == 0) break;
    editSymbol(symbol);
  }
  finish(before);
}
