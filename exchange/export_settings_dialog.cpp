// The export options dialog's values out of and back into Export_Settings.
#include "exchange/export_settings.h"

namespace {
// Points and line types have the same weights here as in the outputFlags of wdwg_start; the
// Filter2D bit has no place there.
constexpr int kFilter2DBit = 1, kPointsBit = 2, kLinetypesBit = 4;
}  // namespace

void wdwg_get_settings(Dwg_Export_Dialog_Settings& settings) {
  const Export_Settings_Record& s = Export_Settings;
  // Any nonzero setting sets its bit: filter2D 1, points 0 and outputLtypes 3 give 1 + 0 + 4 = 5.
  settings.bits = (s.filter2D != 0 ? kFilter2DBit : 0) | (s.points != 0 ? kPointsBit : 0) |
                  (s.outputLtypes != 0 ? kLinetypesBit : 0);
  settings.acadver = s.acadver;
  settings.dimensions = s.dimensions;
  settings.decimalPlaces = s.decimalPlaces;
  settings.curveResolutionOn = s.curveResolutionOn;
  // Only the chord travels through the dialog record. curveSecond is not part of it, so
  // wdwg_set_settings leaves that value as it was read.
  settings.curveResolution = s.curveChord;
  settings.thickLinesOn = s.thickLinesOn;
  settings.thickLines = s.thickLines;
  settings.ignorePenOffEntities = s.ignorePenOffEntities;
  settings.ignoreLayerOffEntities = s.ignoreLayerOffEntities;
  settings.saveDefaults = s.saveDefaults;
}

void wdwg_set_settings(const Dwg_Export_Dialog_Settings& settings) {
  Export_Settings_Record& s = Export_Settings;
  // Bits come back as plain 0 or 1, so an outputLtypes of 3 is 1 after a round trip through the
  // dialog record.
  s.filter2D = (settings.bits & kFilter2DBit) != 0 ? 1 : 0;
  s.points = (settings.bits & kPointsBit) != 0 ? 1 : 0;
  s.outputLtypes = (settings.bits & kLinetypesBit) != 0 ? 1 : 0;
  s.acadver = settings.acadver;
  s.dimensions = settings.dimensions;
  s.decimalPlaces = settings.decimalPlaces;
  s.curveResolutionOn = settings.curveResolutionOn;
  s.curveChord = settings.curveResolution;
  s.thickLinesOn = settings.thickLinesOn;
  s.thickLines = settings.thickLines;
  // The threshold is not in the dialog record; without this line it would still belong to the old
  // width.
  s.thickThreshold = thickLinesThreshold(settings.thickLines);
  s.ignorePenOffEntities = settings.ignorePenOffEntities;
  s.ignoreLayerOffEntities = settings.ignoreLayerOffEntities;
  s.saveDefaults = settings.saveDefaults;
}
