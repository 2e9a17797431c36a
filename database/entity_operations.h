#pragma once
// Entity operations by mode on the records of each kind (mode 2 deletes the
// entity with its undo record).

void Plane_Operation(int plane, int mode);
