#pragma once
// The texts of a plain plane's picture texture (database/plane_texture_attributes.h
// keeps them as attributes 81 to 84).
#include <string>
#include <vector>

namespace yv::plane_texture {
inline constexpr const char* kFirstTileSize = "100,100";
// The chosen picture's name as attribute 81 keeps it: upper case, relative
// to the installation folder when it lies under it, ended before a
// trailing "^^".
std::string textureName(const std::string& chosen);
// The numbers at the start of a typed answer, read up to the first text
// that is no number (separated by commas or blanks).
std::vector<double> leadingNumbers(const std::string& answer);
// The numbers written by Real_To_Text and joined by "," without blanks.
std::string joinedNumbers(const std::vector<double>& numbers);
}  // namespace yv::plane_texture

// The tile size the next texture command offers (the last answer given).
struct Texture_Tile_Record {
  std::string lastTileSize = yv::plane_texture::kFirstTileSize;
};
extern Texture_Tile_Record Texture_Tile;
