#pragma once
// One TrueType face out of a font file (.ttf, or one face of a .ttc
// collection), rebuilt as a single-face file of the tables a PostScript
// interpreter draws with (cmap, cvt, fpgm, glyf, head, hhea, hmtx, loca,
// maxp, name, OS/2, post, prep) and cut into the strings of a Type 42
// font's sfnts array: each at most kSfntPiece bytes, cut at table
// boundaries, and inside the glyf table at glyph boundaries. Faces with
// PostScript (CFF) outlines, bitmap-only faces and damaged files are
// refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl::print {

inline constexpr std::size_t kSfntPiece = 65534;

struct TrueTypeFace {
  int unitsPerEm = 0;
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // the head table's box, font units
  int glyphCount = 0;
  std::string postScriptName;  // from the name table; empty when it has none
  std::vector<std::string> pieces;
};

// The face of the given index; null, with the reason in why, when the
// bytes hold no TrueType-outline face of that index.
std::optional<TrueTypeFace> readTrueTypeFace(std::string_view file, int index,
                                             std::string* why = nullptr);

}  // namespace pl::print
