#pragma once
// The view command that a pen pick of a replayed recording runs with pen n:
// the parameter setting n + 1 (option words (n + 1, 0) and (1, 1)).
void Run_Pen_View_Command(int pen);
