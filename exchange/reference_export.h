#pragma once
// The reference symbols of the export: each an INSERT of the block of the
// drawing it names, and the reference pass that fills those blocks after
// the main walk (slot 2).
#include <string>

// Symbol n, a reference symbol: status 0 written, 1 left out.
void Export_Reference_Symbol(int n, int& status);
// The block name of a referenced drawing's name.
void Reference_Block_Name(const std::string& name, std::string& blockName, int& length);
void Export_Reference_Drawings(int& status);
// Writes the referenced drawing just loaded into its block.
void Export_Reference_Block();
