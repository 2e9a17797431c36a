#pragma once
// The attribute holder of the import: a drawing point whose attribute chain
// keeps attributes that arrive before the entity they belong to (the own
// data of a POLYLINE header, copied onto the curve its vertices become).

// Creates the holder when there is none, clears its chain and stores the
// current entity's extended data on it.
void Dxf_Drawing_NGA();
