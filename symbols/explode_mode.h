#pragma once
// Explode mode: set for the length of one explode command (the symbol
// commands clear it). While it is on, a mirrored merge reverses the
// direction markers of curves and plane outlines instead of arc ends.

struct Explode_Mode_Record {
  int on = 0;
};
extern Explode_Mode_Record Explode_Mode;

// The layer an entity of an unpacked reference symbol goes to: the content
// of a reference without viewport layers is all on layer 1, which in explode
// mode becomes the layer the unpacked symbol was on (the unpack made it
// current). Every other layer word stays as it is.
void Explode_Layer(int& layerWord);
