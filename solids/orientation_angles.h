#pragma once
// Edit > Change Orientation Angles: the orientation angles of entities.
void Orientation_Angles_Command();
