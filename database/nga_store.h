#pragma once
// The record store of the non-graphic attributes.
#include <cstdint>

#include "database/nga_record.h"
#include "database/records.h"

// Head bases per class 1..8, the first overflow record, the next-free
// counter and the count of loaded attribute definitions.
struct NGA_Index_Record {
  int base[9];
  int firstOverflow;
  int nextFree;
  int definitionCount;
};
extern NGA_Index_Record NGA_Index;

// Inline: a save asks every entity whether it has attributes.
inline void Get_Nga_Record(int n, int& code, int& value, int& next) {
  std::int32_t rec[3] = {0, 0, 0};
  if (n >= 1 && n <= yv::nga::kLastRecord)
    Get_Store_Record(Stores.ngaBands[n / yv::nga::kBandSize], n % yv::nga::kBandSize, rec);
  code = rec[0];
  value = rec[1];
  next = rec[2];
}
void Put_Nga_Record(int n, int code, int value, int next);
// Head record of entity n of class 1..8 (0 when outside the class's range).
int Nga_Head_Record(int cls, int n);
// Takes the record the next-free counter names and clears the one after it;
// failed = 1 (nothing taken) when the counter has reached the end of its band.
void Take_Nga_Record(int& record, int& failed);
