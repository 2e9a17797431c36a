#pragma once
// Running a KIRN procedure by its registered number. The interpreter installs
// the runner when it starts; until then a request is only traced.
using Kirn_Proc_Runner = void (*)(int procedure, int argument);

void Run_Kirn_Proc(int& procedure, int& argument);
// Installs the runner (nullptr none) and returns the previous one.
Kirn_Proc_Runner guiSetKirnProcRunner(Kirn_Proc_Runner runner);
