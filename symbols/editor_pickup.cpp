// Symbol strings picked up for the editor: the exchange record made of
// them, the record handed to the editor, and the strings taken out of the
// drawing once the editor has it.
#include "symbols/editor_pickup.h"

#include <algorithm>
#include <vector>

#include "base/system_hooks.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "gui/main_window_proc.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"

namespace {

constexpr int kEveryFlag = 1;

int layerWord(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kLayer];
}

Exchange_Line lineOf(int n) {
  Exchange_Line line;
  Symbol_To_Line_Values(n, &line);
  line.x = line.y = 0;
  line.states.states.fill(kEveryFlag);
  line.states.a = line.states.b = 0;
  line.has_end_format = false;
  line.items.clear();
  return line;
}

}  // namespace

void Pickup_Exchange_Record(const std::vector<int>& strings, Editor_Exchange_Record* record) {
  *record = Editor_Exchange_Record{};
  if (strings.empty()) return;
  const int layer = layerWord(strings.front());
  bool oneLayer = true;
  double x = 0, y = 0, z = 0;
  int paragraph = 0;
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const int n = strings[i];
    if (oneLayer && layerWord(n) != layer) {
      oneLayer = false;
      yv::above::showBox(yv::pickup::kSeveralLayers, yv::pickup::kCaption,
                         yv::box::IconExclamation);
    }
    Exchange_Line line = lineOf(n);
    double tx = 0, ty = 0, tz = 0;
    Symbol_Top_Left(n, &tx, &ty, &tz);
    if (i == 0) {
      record->default_font = line.format;
      x = tx;
      y = ty;
      z = tz;
    }
    x = std::min(x, tx);
    y = std::max(y, ty);
    const bool last = i + 1 == strings.size();
    line.last_in_paragraph = last || Same_Text_Line(n, strings[i + 1]) == 0 ? 1 : 0;
    line.line_number = paragraph;
    paragraph += line.last_in_paragraph;
    line.default_format = i == 0 ? 1 : 0;
    record->lines.push_back(line);
  }
  Set_Pickup_Exchange_Head(record, yv::currentPen(), oneLayer, layer, x, y, z);
}

void Pickup_Strings_To_Editor(std::vector<int> strings) {
  if (strings.empty()) return;
  Sort_Reading_Order(strings);
  Editor_Exchange_Record record;
  Pickup_Exchange_Record(strings, &record);
  if (yv::editorPaths().exchangeFile.empty()) Editor_Set_Paths();
  Write_Exchange_File(yv::editorPaths().exchangeFile.c_str(), &record);
  Free_Exchange_Record(&record);
  Editor_Open();
  // An editor that could not be started has told the user so already.
  if (yv::editorRunning() != 1) return;
  if (Editor_Post(static_cast<int>(gxEditorMessage(kEditorReadOutput)), 0, 0) == 0) {
    yv::above::showBox(yv::pickup::kNotTaken, yv::pickup::kCaption, yv::box::IconExclamation);
    return;
  }
  // The editor holds the text now: the strings leave the drawing, and one
  // Undo brings them back.
  Editor_Undo_Step();
  Delete_Symbols(strings);
  Editor_Undo_Step();
  Redraw_Picture();
}

void Pickup_Symbol_Strings() { Pickup_Strings_To_Editor(Select_Symbol_Strings()); }
