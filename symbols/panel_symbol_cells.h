#pragma once
// The symbols of the current symbol file drawn into the cells of a pick
// panel (the symbol palette), fitted to their cells and drawn by the
// definition drawer (display/stroke_definition.h).
//
// The pick panel itself: Layout_Symbol_Panel (graphics/symbol_panel_layout.h)
// lays out the grid for the current symbol file, then Screen_Menu_Pick
// (console/option_lists.h) with the panel mode 5001 + the file's font number
// shows it, one symbol a cell, and gives the chosen symbol's index (from 1,
// the character index + 31) in its choice, with kind 1 (picked), 2 (picked
// with the middle button) or 4 (nothing chosen); the caller closes it with
// Close_Option_Panel.

// The extents at scale 1 of symbol `item` (from 1) of the current symbol
// file, in the units its strokes are drawn in (0 when it has none).
void Panel_Symbol_Extent(int item, double& width, double& height);
// Draws symbol `item` of the current symbol file at the scale, centred in
// the box x, y, w, h: device pixels of the current output area, rows
// counted up from the area's bottom.
void Draw_Panel_Symbol(int item, double scale, int x, int y, int w, int h);
