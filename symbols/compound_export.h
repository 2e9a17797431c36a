#pragma once
// The compound-symbol export: the selection (or the whole drawing in its
// stored window) written as word records to SUPERSYM.SUP.
void Export_Compound_Symbols(int& status);
