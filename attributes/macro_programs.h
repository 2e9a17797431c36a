#pragma once
// Macro symbol files and KIRN programs run by number (the toolbox's numbered
// slot buttons).
#include <string>

// Runs macro symbol file n (or the named one when the name is not empty).
void Run_Macro_Symbol_File(int n, const std::string& name);
// Runs KIRN program n.
void Run_Kirn_Program(int n);
