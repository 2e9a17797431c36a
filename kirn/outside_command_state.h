#pragma once
// What the last outside command a program ran reported: an empty command
// runs nothing and gives this flag again.

struct Kirn_Outside_Command_Record {
  int lastOk = 0;
};
extern Kirn_Outside_Command_Record Kirn_Outside_Command;
