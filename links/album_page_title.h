#pragma once
// The page symbols of an album page beside its pictures.
#include <string>

namespace yv::album {
// The photo frame of a framed page, with the picture layers switched off.
void placeFrames();
// The title (when the options ask for it): on a framed page in its title
// block with the arrows and the slide-show link, on a plain page centred
// above the pictures whose extents are right and top.
void placeTitle(const std::string& title, int count, double right, double top);
}  // namespace yv::album
