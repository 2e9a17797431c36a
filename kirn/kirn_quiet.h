#pragma once
// Set and cleared by a KIRN program's quiet opcode: while set, the running
// entity counts stay off.
extern int Kirn_Quiet_Flag;
