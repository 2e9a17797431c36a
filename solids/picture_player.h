#pragma once
// The picture player: the pictures an animation, a walk-through or a
// fly-over saved, shown again in the drawing window.
#include <string>

// Plays the pictures whose first is `first` (the .SHA file).
void Play_Animation_Pictures(const std::string& first);
