#pragma once
// The picture texture of a plane as its non-graphic attributes 81 to 84
// (class 6), which the 3D model output reads.
#include <string>

namespace yv::plane_texture {
inline constexpr int kNameAttribute = 81, kTileAttribute = 82, kOriginAttribute = 83,
                     kOrientationAttribute = 84;
}  // namespace yv::plane_texture

struct Plane_Texture_Texts {
  std::string name;         // the picture file
  std::string tile;         // "w,h"
  std::string origin;       // the first corner "x,y,z"
  std::string orientation;  // corners 2, 3 and 4, nine numbers
};

// Writes the four attributes of plane n (each journalled by the attribute
// store).
void Put_Plane_Texture(int n, const Plane_Texture_Texts& texts);

// True when plane n carries a texture file (attribute 81).
bool Plane_Has_Texture(int n);
// Clears the attribute head of plane n (the attributes an instance brought
// are not kept).
void Clear_Plane_Attribute_Head(int n);
