#pragma once
// The mapping of the current texture onto a face, taken from the plane's
// attributes 82 to 86 by Load_Plane_Texture and prepared per face.
#include <string>
#include <vector>

namespace yv::texture {
inline constexpr int kScaleAttribute = 82, kOriginAttribute = 83, kOrientationAttribute = 84,
                     kExplicitAttribute = 85, kColourAttribute = 86;
// The colour word that takes the face's pen row.
inline constexpr int kPenColourWord = 9999, kRgbColourWord = -1;
inline constexpr double kSmallestScale = 0.001;
// How the orientation is given.
enum Orientation { kNoOrientation = 0, kAngle = 1, kTwoPoints = 2 };
}  // namespace yv::texture

struct Texture_Mapping_Record {
  int colourWord = 0;  // 0, 9999, -1 (rgb below) or a colour row
  int rgb[3] = {0, 0, 0};
  double su = 1, sv = 1;
  double origin[3] = {0, 0, 0};
  int orientation = yv::texture::kNoOrientation;
  double angle = 0;  // degrees
  double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0}, p3[3] = {0, 0, 0};
  int threePoints = 0;  // P1, P2, P3 span the texture's working plane
  int explicitCoordinates = 0;
  std::vector<double> explicitList;
  // Derived per face by Prepare_Texture_Mapping.
  double c = 1, s = 0;
  double rotatedOrigin[2] = {0, 0};  // the origin in the face's axes (turned)
  int threePointPlane = 0;           // the working plane was set for this face
};
extern Texture_Mapping_Record Texture_Mapping;

namespace yv::texture {
// The numbers of an attribute text split at commas; false when a field is
// no number (an empty text gives none and true).
bool attributeNumbers(const std::string& text, std::vector<double>& numbers);
}  // namespace yv::texture
