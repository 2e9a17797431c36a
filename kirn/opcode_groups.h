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

// The handlers of opcodes 100-699, one per group of ten (opcode / 10); a
// null entry is a group not built yet.
using Kirn_Group_Handler = void (*)();
inline constexpr int kFirstHandledGroup = 10;
inline constexpr int kHandledGroups = 60;
extern const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups];

// Opcodes 100-199, one handler per decade.
void Kirn_Ops_100();
void Kirn_Ops_110();
void Kirn_Ops_120();
void Kirn_Ops_130();
void Kirn_Ops_140();
void Kirn_Ops_150();
void Kirn_Ops_160();
void Kirn_Ops_170();
void Kirn_Ops_180();
void Kirn_Ops_190();

// Opcodes 200-299, one handler per decade.
void Kirn_Ops_200();
void Kirn_Ops_210();
void Kirn_Ops_220();
void Kirn_Ops_230();
void Kirn_Ops_240();
void Kirn_Ops_250();
void Kirn_Ops_260();
void Kirn_Ops_270();
void Kirn_Ops_280();
void Kirn_Ops_290();

// Opcodes 300-429, one handler per decade.
void Kirn_Ops_300();
void Kirn_Ops_310();
void Kirn_Ops_320();
void Kirn_Ops_330();
void Kirn_Ops_340();
void Kirn_Ops_350();
void Kirn_Ops_360();
void Kirn_Ops_370();
void Kirn_Ops_380();
void Kirn_Ops_390();
void Kirn_Ops_400();
void Kirn_Ops_410();
void Kirn_Ops_420();

// Opcodes 430-579, one handler per decade (460-469 and 540-549 start the
// album commands).
void Kirn_Ops_430();
void Kirn_Ops_440();
void Kirn_Ops_450();
void Kirn_Ops_460();
void Kirn_Ops_470();
void Kirn_Ops_480();
void Kirn_Ops_490();
void Kirn_Ops_500();
void Kirn_Ops_510();
void Kirn_Ops_520();
void Kirn_Ops_530();
void Kirn_Ops_540();
void Kirn_Ops_550();
void Kirn_Ops_560();
void Kirn_Ops_570();

// Opcodes 580-699, one handler per decade.
void Kirn_Ops_580();
void Kirn_Ops_590();
void Kirn_Ops_600();
void Kirn_Ops_610();
void Kirn_Ops_620();
void Kirn_Ops_630();
void Kirn_Ops_640();
void Kirn_Ops_650();
void Kirn_Ops_660();
void Kirn_Ops_670();
void Kirn_Ops_680();
void Kirn_Ops_690();

// An opcode of a handled group that is not built: its message with the
// opcode and the instruction, and the end of the run.
void Kirn_Opcode_Not_Built();
