#include "symbols/symbol_unpack.h"

#include <cmath>
#include <cstdlib>

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/display_state.h"
#include "display/symbol_entity_drawing.h"
#include "display/view_transforms.h"
#include "symbols/explode_mode.h"
#include "symbols/stroke_entities.h"
#include "symbols/symbol_instances.h"
#include "symbols/unpacked_entities_journal.h"

using namespace yv::symbol_unpack;

namespace {

constexpr int kDeleteQuietly = 4;

double slantOf(const Symbol_Record& r) {
  double spacing = 0, slant = 0;
  Unpack_Milli_Pair(r.w[yv::symbol::kSlantSpacing], spacing, slant);
  return slant;
}

}  // namespace

int yv::unpackModeFor(int given, double slant) {
  int mode = given;
  if (mode != kStrokes && mode != kLines) {
    Prompt_Message(kAskMessage);
    const int answer = Ask_Yes_No(kAskQuestion, 1);
    if (answer < 0) return -1;
    mode = 2 - answer;
  }
  if (mode == kStrokes && slant != 0.0) {
    Prompt_Message(kSlantRefused);
    mode = kLines;
  }
  return mode;
}

void Unpack_Symbol(int n, int& mode) {
  Load_Symbol(n);
  const Symbol_Record rec = Current.symbol.rec;
  const int code = std::abs(rec.w[yv::symbol::kCode]);
  if (code == 0) {
    mode = -1;
    return;
  }
  // A reference symbol unpacks its drawing: the instance drawer keeps the
  // entities it reads while the explode request is set.
  const bool reference = code == kReferenceCode;
  mode = reference ? kStrokes : yv::unpackModeFor(mode, slantOf(rec));
  if (mode < 0) return;
  Reset_Transforms();
  const int layer = Current_Layer();
  // The deletion is journalled first; the lines the strokes make follow it
  // in the same step, so that one undo gives the symbol back alone.
  Symbol_Operation(n, yv::entity_mode::kSymbolImageOnly);
  Symbol_Operation(n, yv::entity_mode::kErase);
  Set_Current_Layer(rec.w[yv::symbol::kLayer]);
  Clear_Stroke_Entity_Lines();
  // Only this draw keeps what it reads: the erase before it and every
  // redraw after it show the drawing without keeping it.
  const int explodeWas = Explode_Mode.on;
  if (reference) Instance_Draw_State.explodeRequest = 1;
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  int status = 0;
  Draw_Symbol_Entity(n, mode, status);
  Display_State.symbolDrawMode = 0;
  Instance_Draw_State.explodeRequest = 0;
  Explode_Mode.on = explodeWas;
  if (reference) yv::unpack::journalEntitiesSince(mark);
  Symbol_Operation(n, kDeleteQuietly);
  Show_All_Class_Usage();
  Set_Current_Layer(layer);
  Reset_Transforms();
}
