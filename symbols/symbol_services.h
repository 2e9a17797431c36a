#pragma once
// Symbol services the database asks.

namespace yv::symbol_kind {
inline constexpr int kOther = 0, kString = 1, kReference999 = 2, kReference998 = 3, kBitmap = 4;
}

// The reference-symbol state shared with the layer table.
struct Reference_Symbol_State_Record {
  int level;           // Refsym_Level: 0 outside an instance
  int display;         // reference-symbol display flag
  int viewportLayers;  // set while viewport layers of a reference symbol apply
  int expanding;       // non-zero only while an instance is being expanded
  int innerLevel;      // the instance being expanded lies inside another
  int replaceMark;     // set by a program while it unpacks reference symbols
};
extern Reference_Symbol_State_Record Reference_Symbol_State;

// How the drawing of a reference symbol is read.
struct Reference_Read_Flags_Record {
  int factorGiven = 0;     // the instance's drawing brings its own text size factor
  int fixedTextSize = 0;   // texts of referenced drawings keep their size
  int singleInstance = 0;  // the instance's drawing is read as entities of its own
  int ownColours = 0;      // the instance shows its drawing's own pen colours
};
extern Reference_Read_Flags_Record Reference_Read_Flags;

// 0 outside a reference-symbol expansion, non-zero inside or after one in
// the current command.
int Refsym_Level();
// True while an instance is expanded at an inner level.
bool Refsym_Inner_Level();
// Classifies a symbol code word: 4 bitmap (994), 3 reference symbol (998),
// 2 the second reference kind (999), 0 other codes 990-999, 1 a symbol string.
int Symbol_Code_Kind(int code);
// The pen of dimensions (the dimension settings).
int Dimension_Pen();
void Set_Dimension_Pen(int pen);
