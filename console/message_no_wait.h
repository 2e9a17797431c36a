#pragma once
// Set by a KIRN program (opcode 550) for as long as it runs: while it is
// not 0 the steps that show the message window and wait for a key only
// close the window, so a program's messages never stop it.
extern int Message_No_Wait_Word;
