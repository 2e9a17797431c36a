#pragma once
// Whether an entity carries non-graphic attributes, as the export asks
// before it writes an INSERT that ATTRIBs may follow.

// flag 1 when entity n of kind (its class, sign ignored) has attributes.
void Dxf_Sym_Flag(int kind, int n, int& flag);
