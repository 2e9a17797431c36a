#pragma once
// The selection services the menus use besides those of database/selection.h,
// and the delete and compose commands of the Edit and File menus.
#include "database/selection.h"

// 1: the next walk works on the entities already selected, without
// highlighting or asking.
void Set_Highlight_Suppressed(int flag);
// Deletes every entity drawn with a pen that is off (flag 1 from the menu).
void Delete_Undisplayed_Entities(int flag, int zero);
// The Edit menu's delete family (the kind from the menu preset).
void Edit_Delete_Command(int& item);
// Composes sub-drawings into a drawing.
void Compose_Drawing_Command();
