#pragma once
// Motion records: attribute 90 of a symbol S (with marker 91 "Anirfs"),
// which moves S with another entity in every frame of an animation. Kind 1
// "(i2,5i6)": a drawing shown along a line (line, symbol, curve number);
// other kinds "(i2,3i6,6a10)": followed symbol F, followed curve, a line or
// option code and the triples T1 and T2.
#include <string>

// The integers of a record: for kind 1 the line, the symbol and the curve
// number; for the others the followed symbol, the curve and the code.
struct Motion_Record {
  int kind = 0;
  int follow = 0;  // kind 1: the record's line
  int curve = 0;   // kind 1: the record's symbol
  int code = 0;    // kind 1: the curve number within the shown drawing
  double t1[3] = {0.0, 0.0, 0.0};
  double t2[3] = {0.0, 0.0, 0.0};
};

inline constexpr int kMaxAnimatedSymbols = 100;

// The motion list of one animation run, in the order it is applied.
struct Motion_Entry {
  int symbol = 0;
  Motion_Record record;
  double startOffset[3] = {0.0, 0.0, 0.0};  // S's insertion point less F's, at the start
};
struct Motion_List_State {
  int count = 0;
  Motion_Entry entries[kMaxAnimatedSymbols];
};
extern Motion_List_State Motion_List;

// The ten placement words of a symbol (height, insertion point x, y, z,
// the real after it, width ratio, the real after it, three rotation angles).
struct Placement_Words {
  double w[10] = {};
};
// The placement words of every symbol of the run, as saved at the start and
// as they stood after the previous frame.
struct Animation_Placements {
  int count = 0;
  int symbol[kMaxAnimatedSymbols] = {};
  Placement_Words start[kMaxAnimatedSymbols];
  Placement_Words previous[kMaxAnimatedSymbols];
};
extern Animation_Placements Animation_Placement;

void Write_Motion_Record(int kind, int symbol, int code, int follow, int curve, const double* t1,
                         const double* t2);
void Read_Motion_Kind(int& kind, int symbol, Motion_Record& record);
void Clear_Motion_Record(int symbol);
// The record text with its entity numbers renumbered for the save being
// written; a text that does not read stays.
void Renumber_Motion_Record(std::string& text);
// Followed symbols before their followers.
void Order_Motion_List();
// Moves every symbol of the motion list with what it follows, this frame.
void Apply_Motion_Records();
// F's placement words less those it had after the previous frame; zeros
// when F takes no part in the run.
void Attached_Movement(int follow, Placement_Words& change);
// Called at the end of every drawing load: places the drawing a kind 1
// record shows along its line.
void Motion_Load_Hook();
// The keyframe editor's motion choices (4 to 12) on symbol S.
void Edit_Motion_Choice(int choice, int symbol);
