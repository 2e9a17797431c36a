// The import settings as the options dialog shows and hands them back: the
// import's own settings record, in the dialog's order, with the three
// option keys packed into one word and the two space keys into another.
#include <cmath>

#include "exchange/dwg_dialog_settings.h"
#include "exchange/import_settings.h"

namespace {

// These masks serve both directions: the getter multiplies each flag by its mask and the setter
// tests the same mask, so a changed value stays consistent here but shifts the bit the dialog
// sees.
constexpr int kInsertPenWord = 1, kOffsetWord = 2, kViewportSubdWord = 4;
constexpr int kPaperSpaceWord = 1, kModelSpaceWord = 2;
constexpr double kScaleOneWithin = 1e-10;

// Gives exactly 0 or 1 whatever the mask, for example 1 and not 4 for the viewport bit. The
// getter's multiplication needs flags in that form.
int bit(int word, int mask) { return (word & mask) != 0 ? 1 : 0; }

}  // namespace

void rdwg_get_dialog_settings(Dwg_Import_Dialog_Settings& d) {
  const Dxf_Import_Settings_Record& s = Dxf_Import_Settings;
  // The sum equals a bitwise or only while each flag is 0 or 1: insert pen 1, offset 0 and
  // viewport 1 give 1 + 0 + 4 = 5, but an insert pen of 2 would read back as the offset bit.
  d.bits = s.alwaysUseInsertPen * kInsertPenWord + s.useOffset * kOffsetWord +
           s.store1SubdEachVport * kViewportSubdWord;
  d.checkDoublePoints = s.checkDoublePoints;
  d.dontTransFrozenEnts = s.dontTransFrozenEnts;
  d.scale = s.drawingScale;
  d.tolerance = s.tolerance;
  d.chainOn = s.chainLines;
  d.chainCount = s.chainCount;
  d.chainTolerance = s.chainTolerance;
  d.createNgasFromAttribs = s.createNgasFromAttribs;
  d.createSymbolsFromAttribs = s.createSymbolsFromAttribs;
  d.useDimBlocks = s.useDimBlocks;
  d.keepAttachedLinetypes = s.keepAttachedLinetypes;
  d.spaces = s.paperSpaceEntities * kPaperSpaceWord + s.modelSpaceEntities * kModelSpaceWord;
  d.saveDefaults = s.saveDefaults;
  d.defaultDimPlaces = s.defaultDimPlaces;
}

void rdwg_set_dialog_settings(const Dwg_Import_Dialog_Settings& d) {
  Dxf_Import_Settings_Record& s = Dxf_Import_Settings;
  // Bits of the word outside the three masks are dropped, so they do not come back from the
  // getter.
  s.alwaysUseInsertPen = bit(d.bits, kInsertPenWord);
  s.useOffset = bit(d.bits, kOffsetWord);
  s.store1SubdEachVport = bit(d.bits, kViewportSubdWord);
  s.checkDoublePoints = d.checkDoublePoints;
  s.dontTransFrozenEnts = d.dontTransFrozenEnts;
  s.drawingScale = d.scale;
  // Derived anew at each call, while the scale itself is stored unrounded. A scale of
  // 1.00000000005 counts as 1, 1.000000001 does not.
  s.scaleIsOne = std::fabs(d.scale - 1.0) < kScaleOneWithin ? 1 : 0;
  s.tolerance = d.tolerance;
  s.chainLines = d.chainOn;
  s.chainCount = d.chainCount;
  s.chainTolerance = d.chainTolerance;
  s.createNgasFromAttribs = d.createNgasFromAttribs;
  s.createSymbolsFromAttribs = d.createSymbolsFromAttribs;
  s.useDimBlocks = d.useDimBlocks;
  s.keepAttachedLinetypes = d.keepAttachedLinetypes;
  // A word of 2 gives paper space 0 and model space 1; 0 turns both off.
  s.paperSpaceEntities = bit(d.spaces, kPaperSpaceWord);
  s.modelSpaceEntities = bit(d.spaces, kModelSpaceWord);
  s.saveDefaults = d.saveDefaults;
  s.defaultDimPlaces = d.defaultDimPlaces;
}

namespace yv {
// Answers from the flag the setter stored and does not compare the scale again, so a drawingScale
// written elsewhere leaves this answer unchanged.
bool dwgImportScaleIsOne() { return Dxf_Import_Settings.scaleIsOne != 0; }
}  // namespace yv
