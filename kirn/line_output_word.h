#pragma once
// Set by a KIRN program (opcode 656): while it is 1 the line write without
// a line end (opcode 543) does nothing. It keeps its value after the run.
extern int Line_Output_Off_Word;
