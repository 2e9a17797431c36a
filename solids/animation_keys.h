#pragma once
// The small key prompts of the animation loops.

// Polls for an interrupt; on one asks whether to stop. result 1 stops.
void Check_Key_Interrupt(int& result);
// "Stop?" and a button: result 1 stop, 0 go on.
void Wait_Key_Prompt(int& result);
// A button: 0 go on, -1 one step back, 1 stop.
void Wait_Key_Step(int& result);
