#pragma once
// A relay or contact moved: its relay's cross-reference texts are taken
// away before the move and written again at the new places after it.
#include <string>

struct Schematic_Move_Note {
  int role = 0;             // 1 a contact, minus the symbol for a relay, 0 none
  std::string name;         // the relay's name
  bool named = false;       // the relay had its name text
  std::string description;  // the relay's description text, "" none
};

// Before symbol n moves: what it is, and its relay's texts deleted.
Schematic_Move_Note Begin_Schematic_Symbol_Move(int n);
// After the move: the relay's texts written again.
void End_Schematic_Symbol_Move(int n, const Schematic_Move_Note& note);
