#pragma once
// The new and empty drawing: every piece of drawing-dependent state back to
// its new-drawing value, in a fixed order.
//
// Modes: 1 interactive (asks before discarding a changed drawing), 2 full
// reset without asking, 0 without the viewport, view and store-state steps,
// negative also keeps drawing-state word 21 and the display settings, -999
// only sets the keep-texts flag.

struct Clear_Drawing_State {
  int firstClear;  // 1 until the first clear has finished
  int keepTexts;   // set by mode -999, never cleared
  int keptClears;  // clears that kept the text store
  int savedWord21, savedWord23;
};
extern Clear_Drawing_State Clear_State;

void Clear_Drawing(int mode);
// The selection list, the group area and the plot state.
void Reset_Selection_And_Plot(int mode);
// Pen state, pen tables and the layer table (layer 1 "BASIC" current).
void Reset_Pens_And_Layers();

namespace yv::clear {
inline constexpr int kInteractive = 1, kFull = 2, kKeepTexts = -999;
inline constexpr int kChangedMessage = 323, kDiscardQuestion = 735;
inline constexpr int kFirstClearMessage = 1225;
inline constexpr int kFirstTextPage = 45;
inline constexpr int kTextRecordBytes = 1024, kTextRecordsPerPage = 4;
inline constexpr int kLastClearedWord = 112;
inline constexpr int kNewStateWord1 = 4;
inline constexpr int kScratchUnit = 8;
}  // namespace yv::clear
