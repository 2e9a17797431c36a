#pragma once
// The loader of KIRN programs: program names to .Y2X files, the 100 program
// slots that keep what was read, each slot's string pool, and one run.
#include <string>
#include <string_view>

#include "kirn/string_pool.h"

struct Kirn_Loader_Record {
  std::string programName;   // the program being started, upper case
  std::string argumentText;  // the text after ".Y2X" in its name (512)
  int freshLoad = 0;         // 1 when this start read the file into a new slot
  int stopChain = 0;         // cleared at every start; ends the driver's chain
  int bannerFlag = 0;        // while set a start shows the interpreter banner
  int programVersion = 0;    // set by the program itself
  std::string workName;      // the file being started: upper case, ".Y2X"
};
extern Kirn_Loader_Record Kirn_Loader;

// Loads (or reuses the slot of) the named program and runs it: 1 when the
// program file was found and ran, 0 otherwise. A leading backslash takes the
// start-up drive; ".Y2X" is added when the name has none.
int Load_Run_Kirn(std::string_view name);

// Reads the program file named by Kirn_Loader.workName into the current
// slot; false, with message 101, when the file is malformed.
bool Load_Kirn_Code();

// The name of program slot 1..100 (upper case, ".Y2X"), empty when free.
std::string Kirn_Slot_Name(int slot);
// Releases every slot's stores and blanks its name.
void Kirn_Clear_Slots();

// The integer reader of the program file over the first width columns (a
// short text counts as blank-padded): count is the number of columns taken,
// value -99999 when there is no number (a lone minus sign is none either).
void Kirn_Parse_Int(std::string_view text, int width, int& count, int& value);

// The macro input back to the transcript with its saved flags, the macro
// file closed: a program's prompts are answered by the user.
void Kirn_Reset_Macro_Input();
// What every run's end puts back.
void Kirn_End_Run();
