#pragma once
// Starting a KIRN program by its name with an argument text; mode 3 ends the
// program chain instead. The control value is recorded for the program under
// EXE_KIRN in KIRNCONT.INI.
#include <string>
#include <string_view>

void Exe_Kirn(std::string_view program, std::string_view arguments, int mode, int control);

// The program registered under the procedure number in [KirnProc] of
// KIRNPROC.INI in the program folder runs with the argument number as its
// argument text; an unregistered number shows message 3432.
void Kirn_Run_Procedure(int procedure, int argument);
// The program folder's path of a KIRNPROC.INI value: a value with a drive or
// a leading backslash stays, any other gets the program folder in front.
std::string Kirn_Procedure_Path(std::string_view value);
