#pragma once
// The word a program keeps for its dialogs between opcodes: set by one,
// read back by another (the program decides what it means).

struct Kirn_Dialog_Word_Record {
  int value = 0;
};
extern Kirn_Dialog_Word_Record Kirn_Dialog_Word;
