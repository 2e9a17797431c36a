#pragma once
// The attribute values of entities the user picks, written beside them:
// the display group's attribute item, through the attach command.

// Entities of class kind picked one by one (until a pick is cancelled),
// each with its attribute values written beside it in lines of the text
// height (drawing units at drawing scale 1) in the current symbol file:
// as new texts of the drawing with store 1, each pick one undo step, else
// drawn only.
void Show_Picked_Attribute_Texts(int kind, int store, double height);
