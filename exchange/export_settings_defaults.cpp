// [DefaultsOut] of dxf.ini over the export's settings in memory.
#include "base/settings.h"
#include "exchange/export_settings.h"
#include "exchange/export_settings_values.h"

namespace {

namespace ini = yv::export_ini;
using S = Export_Settings_Record;
constexpr const char* kSection = "DefaultsOut";

using Int_Key = yv::export_ini::Int_Key;
// The integer keys after the colour map, in the order they are read.
constexpr Int_Key kIntKeys[] = {{"Dimensions", &S::dimensions},
                                {"Points", &S::points},
                                {"Acadver", &S::acadver},
                                {"Filter2D", &S::filter2D},
                                {"DecimalPlaces", &S::decimalPlaces},
                                {"OutputLtypes", &S::outputLtypes},
                                {"IgnoreLayerOffEntities", &S::ignoreLayerOffEntities},
                                {"IgnorePenOffEntities", &S::ignorePenOffEntities},
                                {"SaveDefaults", &S::saveDefaults},
                                {"SuppressTerminators", &S::suppressTerminators},
                                {"ConstructionLines", &S::constructionLines},
                                {"BinaryDxf", &S::binaryDxf}};

// A key the file lacks keeps the value in memory; one that is no integer
// keeps it too and is named.
void readInt(const yv::Ini_Snapshot& file, const char* key, int& field) {
  // The default kMissing tells an absent key from one with a bad value: the first is passed over
  // silently, the second is reported.
  const std::string text = file.text(kSection, key, ini::kMissing);
  if (text == ini::kMissing) return;
  if (!ini::wholeInt(text, field)) ini::badValue(kSection, key, text);
}

// "%d,%lf,%lf": all three or none.
void readCurveResolution(const yv::Ini_Snapshot& file, S& s) {
  const std::string text = file.text(kSection, "CurveResolution", ini::kMissing);
  if (text == ini::kMissing) return;
  const auto items = ini::fields(text);
  // The values are parsed into locals and stored only when all three are good. For "1,0.5,abc" the
  // third field fails, so the flag and the chord in memory stay as they were too.
  int flag = 0;
  double chord = 0, second = 0;
  if (items.size() == 3 && ini::wholeInt(items[0], flag) && ini::wholeReal(items[1], chord) &&
      ini::wholeReal(items[2], second)) {
    s.curveResolutionOn = flag;
    s.curveChord = chord;
    s.curveSecond = second;
    return;
  }
  ini::badValue(kSection, "CurveResolution", text);
}

// "%d,%lf": both or none.
void readThickLines(const yv::Ini_Snapshot& file, S& s) {
  const std::string text = file.text(kSection, "ThickLines", ini::kMissing);
  if (text == ini::kMissing) return;
  const auto items = ini::fields(text);
  int flag = 0;
  double width = 0;
  if (items.size() == 2 && ini::wholeInt(items[0], flag) && ini::wholeReal(items[1], width)) {
    s.thickLinesOn = flag;
    s.thickLines = width;
    // The threshold is derived from the width and must change with it. A width of 0.5 gives
    // 0.4999999999, so a line of exactly 0.5 still counts as thick despite small rounding errors.
    s.thickThreshold = thickLinesThreshold(width);
    return;
  }
  ini::badValue(kSection, "ThickLines", text);
}

}  // namespace

void wdwg_read_defaults_out() {
  S& s = Export_Settings;
  // Without a file the settings keep what memory holds, from the start-up values or an earlier
  // export. Only the colour map is set anew, since it must not keep old entries.
  if (s.settingsFound == 0) {
    wdwg_map_colors_out();  // the identity map
    return;
  }
  // One snapshot serves all the keys, and it is handed to the map readers so that they need not
  // open the file again.
  const yv::Ini_Snapshot file(s.settingsPath);
  readInt(file, "UseYVRefsTransport", s.useRefsTransport);
  readInt(file, "UseYVLtypesTransport", s.useLtypesTransport);
  // Has to be read before the choice below, which depends on it. If the key is missing, the value
  // in memory decides which of the two sections is used.
  readInt(file, "MapPensOut", s.mapPensOut);
  if (s.mapPensOut != 0)
    ini::mapPensOut(&file);
  else
    ini::mapColoursOut(&file);
  // Each table entry pairs a key with a pointer to a member, so a further integer setting needs
  // only a new line in kIntKeys.
  for (const Int_Key& k : kIntKeys) readInt(file, k.key, s.*k.field);
  // Anything but 2 becomes 1, whether it came from the file or was in memory: 0, 3 and -1 all end
  // as 1. It has to follow the loop that reads Dimensions.
  if (s.dimensions != 2) s.dimensions = 1;
  readCurveResolution(file, s);
  readThickLines(file, s);
}
