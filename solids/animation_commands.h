#pragma once
// The animations of the Draw menu (Draw > Animations): moving parts, a
// fly-over and a walk-through of the 3D model.
void Animation_Command();
void Fly_Over();
void Walk_Through();
