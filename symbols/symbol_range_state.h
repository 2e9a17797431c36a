#pragma once
// The words of the symbol pass: its active flag, the loop number, and the
// switch that leaves every symbol but the texts out.

struct Symbol_Range_State_Record {
  int active = 0;      // set while Draw_Symbol_Range runs
  int loopNumber = 0;  // the symbol being drawn (saved around nested drawing)
  int skipSymbols = 0;
};
extern Symbol_Range_State_Record Symbol_Range_State;
