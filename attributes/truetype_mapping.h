#pragma once
// The TrueType mapping of the drawing's symbol fonts: which font is drawn in
// a TrueType face, after the mapping file TTF.INI.

namespace yv::truetype {
inline constexpr const char* kMappings = "TrueTypeMappings";
inline constexpr const char* kSection = "TTF";
inline constexpr const char* kUnmappedKey = "UNMAPPED";
inline constexpr const char* kMapUnmappedKey = "MapUnmapped";
inline constexpr const char* kUnmappedFace = "Arial";
inline constexpr const char* kDirectPrefix = "TTF=";
inline constexpr const char* kFaceSuffix = "_TTF";
}  // namespace yv::truetype

// 1 when symbol font n (n below 1 counts as 1) has a TrueType face: a
// "TTF=" font, a font the mapping file maps, any font while the file maps
// unmapped fonts, or a font whose file name is a face name followed by _TTF.
int Map_TrueType_Font(int n);
