#pragma once
// The animations of the Draw menu: moving parts, a fly-over and a
// walk-through of the 3D model.
void Moving_Parts_Command();
void Flyover_Command();
void Walk_Through_Command();
