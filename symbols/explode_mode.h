#pragma once
// Explode mode: set for the length of one explode command (the symbol
// commands clear it). While it is on, a mirrored merge reverses the
// direction markers of curves and plane outlines instead of arc ends.

struct Explode_Mode_Record {
  int on = 0;
};
extern Explode_Mode_Record Explode_Mode;
