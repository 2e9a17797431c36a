#pragma once
// The record store of the non-graphic attributes.

// Head bases per class 1..8, the first overflow record, the next-free
// counter and the count of loaded attribute definitions.
struct NGA_Index_Record {
  int base[9];
  int firstOverflow;
  int nextFree;
  int definitionCount;
};
extern NGA_Index_Record NGA_Index;

void Get_Nga_Record(int n, int& code, int& value, int& next);
void Put_Nga_Record(int n, int code, int value, int next);
// Head record of entity n of class 1..8 (0 when outside the class's range).
int Nga_Head_Record(int cls, int n);
// Takes the record the next-free counter names and clears the one after it;
// failed = 1 (nothing taken) when the counter has reached the end of its band.
void Take_Nga_Record(int& record, int& failed);
