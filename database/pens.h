#pragma once
// Pen tables: which pens are drawn and how.

namespace yv::pens {
inline constexpr int kPens = 64;
inline constexpr int kNotDrawn = -1;
inline constexpr int kAllPens = -99;         // single-pen selector: every pen
inline constexpr int kOff = 1, kOffMet = 2;  // pen-off flags
inline constexpr int kPenItem = 330;         // display-list item of a pen change
inline constexpr int kAreaPenDotted = 2;
}  // namespace yv::pens

struct Pen_Tables_Record {
  int penMap[yv::pens::kPens];      // pen index -> pen drawn, -1 not drawn
  int penOff[yv::pens::kPens + 1];  // entry m + 1 for pen m; entry 0 pen -1
  int singlePen;                    // negative: all; m + 1: only pen m
  int penElsewhere[yv::pens::kPens];
  int entityStyle8;  // Is_Entity_Hidden hides line style 8
};
extern Pen_Tables_Record Pen_Tables;

namespace yv {
// Identity map, every pen on, all pens selected, switches off.
void resetPenTables();
}  // namespace yv

void Set_Current_Pen(int n);
void Apply_Current_Pen();
int Pen_Is_Off(int styleWord);
int Current_Pen_Is_Off();
void Get_Pen_Off_Masks(int& mask1, int& mask2);
void Set_Pen_Off_Masks(int mask1, int mask2);
