#pragma once
// The macro key runner: with key code -1 it reads the next command key and
// runs what is bound to it.
void Run_Macro_Key(int& keyCode, int& status);
