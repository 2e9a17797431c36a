#pragma once
// Handlers of the machine's opcode groups: each takes no arguments and works
// on the registers (kirn/machine.h) and the cells of the current slot.

// Opcodes 30-59: address arithmetic, calls, returns, jumps, equality tests,
// addition and subtraction.
void Kirn_Ops_30();
// Opcodes 60-88: order tests, logic, multiplication and division, stores
// through addresses, mathematical functions, distance. 89 goes to Kirn_Op_89.
void Kirn_Ops_60();
// Opcode 89: opens a program file for reading.
void Kirn_Op_89();
// Opcodes 90-99: the other file operations of programs.
void Kirn_Ops_90();
