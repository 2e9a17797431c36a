/*
 * Asks fontconfig for the family names of the scalable fonts and copies each distinct one into a
 * vector.
 */
#include <fontconfig/fontconfig.h>

#include <set>

#include "platform/fonts/font.h"

namespace pl {

std::vector<std::string> scalableFaceNames() {
  std::vector<std::string> names;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, pat, os);
  std::set<std::string> seen;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      // Index 0 takes a font's first family name; the set owns the text, so it is copied before
      // FcFontSetDestroy.
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
      std::string name = reinterpret_cast<const char*>(family);
      if (seen.insert(name).second) names.push_back(name);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  return names;
}

}  // namespace pl
