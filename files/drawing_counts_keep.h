#pragma once
// The drawing's entity counts kept around a run that may load more
// entities (a referenced drawing written by the export): the last number
// and the in-use count of every entity class.

struct Kept_Drawing_Counts_Record {
  int kept = 0;      // 1 while counts are kept
  int last[8] = {};  // highest number of class 1..7
  int inUse[8] = {};
};
extern Kept_Drawing_Counts_Record Kept_Drawing_Counts;

// mode 1 keeps the counts; any other mode restores those kept (nothing
// when none are).
void Keep_Drawing_Counts(int mode);
