#pragma once
// The start drawings of STARTUP.INI, loaded on the drawing window's first
// timer-3 tick; hotLink 1 asks for hot-link mode afterwards.
void Load_Start_Drawings(int& hotLink);
