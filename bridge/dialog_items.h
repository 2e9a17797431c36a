#pragma once
// Small functions on dialog items (child windows of a dialog, by id) and
// windows, for the dialogs of the windowing toolkit.
#include "platform/gdi/objects.h"
#include "platform/window/types.h"

void clearItemText(pl::Window dialog, int item);
void enableItem(pl::Window dialog, int item);
void disableItem(pl::Window dialog, int item);
void showItem(pl::Window dialog, int item);
void hideItem(pl::Window dialog, int item);
// Up to 255 characters of the item's text scanned as a number: true and the
// number when one is read.
bool getItemReal(pl::Window dialog, int item, double& value);
// The same, giving the number's integer part (towards 0).
bool getItemInt(pl::Window dialog, int item, int& value);
// Moves a window to the centre of its parent (or owner) window without
// repainting.
void centreOnParent(pl::Window window);

// One point from device to logical units of a context. The platform's
// contexts use device units throughout (no mapping modes), so the point stays.
void deviceToLogical(pl::Hdc dc, pl::Point& point);
