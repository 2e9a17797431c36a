#pragma once
// Command callbacks of the toolbox's numbered slot buttons: each takes one
// code from the code supplier it is given and runs the macro file, macro
// symbol file or KIRN program of that number; each returns 0.

using CodeSupplier = int (*)();

int tbRunMacroFile(CodeSupplier nextCode);
int tbRunMacroSymbolFile(CodeSupplier nextCode);
int tbRunKirnProgram(CodeSupplier nextCode);
