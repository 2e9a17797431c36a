#pragma once
// The entities of a move or copy drawn for the drag: the selection list, or
// every entity the selection filter takes.

// The switches that decide what is dragged: dragging on (the drag setting
// of the settings commands, on at start) and the reduced drag of the
// selection commands (symbols, planes and dimensions left out of the drag;
// cleared once a target is taken).
struct Selection_Drag_Record {
  int dragging = 1;
  int reduced = 0;
};
extern Selection_Drag_Record Selection_Drag;

// Draws, class by class, every entity whose filter result is 0 (the
// selection list instead when it holds entries); symbols, planes and
// dimensions only while the reduced drag is off.
void Draw_Selected_For_Drag();
// ask 1: first asks whether the selection is right (yes/no message 745);
// result 1 when the answer is below 1, else 0. Then draws every listed
// entity with its class drawer up to the first point entry.
void Draw_Selection_List(int ask, int& result);
