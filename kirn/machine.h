#pragma once
// The KIRN stack machine: its registers, the run of the current program slot
// and the report of a run-time fault.

struct Kirn_Machine_Record {
  int pc = 0;          // number of the instruction being executed (from 0)
  int fetchIndex = 0;  // pc + 1 at each fetch: what messages and traces show
  int sp = -1;         // cell of the top of the stack; -1 when empty
  int fp = 0;          // cell of the current call frame
  int operand = 0;
  int opcode = 0;
  int jumped = 0;    // set by a handler that has set pc itself
  int modeWord = 0;  // set by some opcodes, saved with a suspended run
  int faulted = 0;   // set by the first fault of a run: later ones stay quiet
  // Instructions a run may execute before it ends quietly; 0 no limit. Only
  // the fuzzing harness sets it, so that endless programs end.
  long long budget = 0;
};
extern Kirn_Machine_Record Kirn_Machine;

// Runs the program of the current slot from its entry address (or resumes the
// suspended run on top of the run stack) until the run ends.
void Run_Kirn_Code();

// Reports a run-time fault of the instruction at fetchIndex: the trace ring
// goes to ST.DUM and the trace window, the text with " indpc=" and the number
// to the prompt line, and the run ends; Yorvane and the drawing go on.
void Kirn_Fault(const char* text, int length, int fetchIndex);

// Ends the run after the current instruction.
inline void Kirn_Halt() {
  Kirn_Machine.pc = -1;
  Kirn_Machine.jumped = 1;
}
