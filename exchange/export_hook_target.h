#pragma once
// Where a piece the drawing code hands to the export's hooks goes: the
// caller's target list while it draws a styled line, a line-end marker, a
// TrueType outline, a fill or a plain-geometry dimension, else the block
// being defined; and the layer it takes.
namespace yv {
struct Export_Hook_Target {
  bool ownSlot = false;  // the caller's target list, not the block being defined
  int slot = 0;
  int layer = 0;
};
Export_Hook_Target exportHookTarget();
}  // namespace yv
