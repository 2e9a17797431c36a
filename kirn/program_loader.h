#pragma once
// The loader of KIRN programs: program names to .Y2X files, the 100 program
// slots that keep what was read, each slot's string pool, and one run.
#include <string>
#include <string_view>

struct Kirn_Loader_Record {
  std::string programName;   // the program being started, upper case
  std::string argumentText;  // the text after ".Y2X" in its name (512)
  int freshLoad = 0;         // 1 when this start read the file into a new slot
  int stopChain = 0;         // cleared at every start; ends the driver's chain
  int bannerFlag = 0;        // while set a start shows the interpreter banner
  int programVersion = 0;    // set by the program itself
};
extern Kirn_Loader_Record Kirn_Loader;

// Loads (or reuses the slot of) the named program and runs it: 1 when the
// program file was found and ran, 0 otherwise. A leading backslash takes the
// start-up drive; ".Y2X" is added when the name has none.
int Load_Run_Kirn(std::string_view name);

// The name of program slot 1..100, blank when free.
std::string Kirn_Slot_Name(int slot);
// Blanks every slot name and forgets its stores (they must be released).
void Kirn_Clear_Slots();

// The integer reader of the program file: count is the number of columns
// taken, value -99999 when there is no number.
void Kirn_Parse_Int(std::string_view text, int width, int& count, int& value);

// The string pool of the current slot.
int Kirn_Put_String(std::string& text);
void Kirn_Get_String(int number, std::string& buffer, int bufferLength, int& length);
