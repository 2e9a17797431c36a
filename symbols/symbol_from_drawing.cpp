// A symbol defined from the drawing: the user's selection written out as a
// definition text, read back into the symbol's words, then its origin,
// connection point and width, its label and its size value.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/typed_input.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_export.h"
#include "symbols/symbol_file_dialogs.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace yv::symbol_editor {

namespace {

constexpr int kKeepHeader = 1, kGiveHeaderBack = 2, kEditorText = 1, kSelection = -1;
constexpr int kCurrentOnly = -1, kCellHundredths = 100, kLabelChars = 8;
constexpr int kYes = 1, kSizeAsks = 3;
constexpr double kSmallestSize = 0.0, kLargestSize = 1.0e6;

// The selection as YVSYMDEF.TXT, the current font's file made current again
// with the tables of this run kept; false when the export failed.
bool exportSelection() {
  Save_Symbol_File_Header(kKeepHeader);
  int mode = kSelection, status = 0;
  YVUnpk(mode, status);
  Apply_Text_Style();
  std::string name;
  if (Text_Settings.fontNumber > 0) Symbol_File_Name(Text_Settings.fontNumber, name);
  int loaded = 0, number = 0;
  Load_Symbol_File(name, kCurrentOnly, loaded, number);
  Save_Symbol_File_Header(kGiveHeaderBack);
  return status == 0;
}

}  // namespace

bool defineFromDrawing(int symbol) {
  if (!exportSelection()) return false;
  const int k = symbol - 1;
  if (Symbol_File_Image.metrics[k] == 0) {
    Symbol_File_Image.offsets[k] = packHalves(kCellHundredths, kCellHundredths);
    Symbol_File_Image.metrics[k] =
        -packHalves(0, Symbol_Editor_State.rows * kCellHundredths + kCellHundredths);
  }
  showSymbolCell(symbol);
  int failed = 0, ox = 0, oy = 0, cx = 0, cy = 0, width = 0;
  Read_Symbol_Definition_Text(failed, ox, oy, cx, cy, width, symbol, kEditorText);
  if (failed != 0) return false;
  Store_Symbol_Definition(symbol, failed);
  if (failed != 0) return false;
  giveSymbolMetrics(symbol, ox, oy, cx, cy, width);
  askLabelAndSize(symbol);
  return true;
}

void askLabelAndSize(int symbol) {
  std::string label = symbolLabel(Symbol_File_Image, symbol);
  if (label.empty()) label = kNoName;
  std::string answer(kLabelChars, ' ');
  int status = 0;
  Ask_Text(kLabelPrompt, label, answer, kLabelChars, status);
  if (status == 0) {
    const std::string given(trimmedRight(answer));
    setSymbolLabel(Symbol_File_Image, symbol, given == kNoName ? "" : given);
  }
  Symbol_Editor_State_Record& s = Symbol_Editor_State;
  const int yes = Ask_Yes_No(kSizeQuestion, s.sizeAnswer);
  s.sizeAnswer = yes == kYes ? 1 : 0;
  double size = 0.0;
  if (yes == kYes) {
    const Symbol_Definition_Buffer_Record& b = Symbol_Definition_Buffer;
    const double offered = b.sizeGiven ? b.sizeDefault : s.lastSize;
    // A cancelled entry is asked again, a few times, then no size is kept.
    for (int ask = 0; ask < kSizeAsks; ++ask) {
      int st = 0;
      Ask_Real(kSizePrompt, offered, size, kSmallestSize, kLargestSize, st);
      if (st == 0) break;
      size = 0.0;
    }
    if (size != 0.0) s.lastSize = size;
  }
  Symbol_File_Image.sizes[symbol - 1] = static_cast<float>(size);
}

}  // namespace yv::symbol_editor
