// A plane's picture texture written as its four attributes.
#include "database/plane_texture_attributes.h"

#include "attributes/nga.h"
#include "database/entity_class.h"

namespace {
// The length handed over is the text's byte count; an empty text is still put, with length 0.
void put(int n, int attribute, const std::string& text) {
  Put_NGA(yv::kPlaneClass, n, attribute, text, static_cast<int>(text.size()));
}
}  // namespace

void Put_Plane_Texture(int n, const Plane_Texture_Texts& texts) {
  using namespace yv::plane_texture;
  put(n, kNameAttribute, texts.name);
  put(n, kTileAttribute, texts.tile);
  put(n, kOriginAttribute, texts.origin);
  put(n, kOrientationAttribute, texts.orientation);
}

// The name alone decides: the tile, origin and orientation are not looked at, and a name of length
// 0 counts as no texture.
bool Plane_Has_Texture(int n) {
  std::string name;
  int length = 0;
  Get_NGA(yv::kPlaneClass, n, yv::plane_texture::kNameAttribute, name, length);
  return length > 0;
}

void Clear_Plane_Attribute_Head(int n) { Put_NGA_Head(yv::kPlaneClass, n, nullptr); }
