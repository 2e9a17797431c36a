#pragma once
// The drawn vocabulary of the button pictures: a 16 x 16 canvas on the
// button face, a few pixel primitives, a 3 x 5 letter set, and named glyphs
// (a sheet, a folder, a line, an arc, a dimension, a hatch ...) that a
// picture is composed of.
#include <string>

#include "platform/gdi/surface.h"

namespace glyphs {

inline constexpr int kSide = 16;
inline constexpr pl::Pixel kFace = 0xC0C0C0u;

// Draws one picture from its recipe: glyph names separated by blanks, each
// drawn over the ones before it. "t:TEXT" writes TEXT small at the bottom
// right on a white patch, "u:TEXT" at the top right. False (with the
// offending word in error) for a word that names no glyph.
bool drawRecipe(const std::string& recipe, pl::Surface& canvas, std::string& error);

}  // namespace glyphs
