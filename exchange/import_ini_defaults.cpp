// [DefaultsIn] of dxf.ini: read into the import settings once a program
// run, written back after a confirmed options dialog.
#include <cstdio>
#include <string>

#include "base/settings.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_settings_values.h"
#include "exchange/import_ini.h"
#include "exchange/import_ini_reports.h"
#include "exchange/import_settings.h"

namespace {

using S = Dxf_Import_Settings_Record;
namespace ini = yv::export_ini;
// Reading, the reports of bad values and writing back share this one section name, so a change
// here moves all three together.
constexpr const char* kSection = "DefaultsIn";
constexpr int kNotWrittenMessage = 4052;
constexpr int kMostMappedLayers = 1024;

// Ties the spelling of a key in the file to the settings field it fills. As the field is a pointer
// to member, the same row serves the settings, the defaults and the write back, and one loop
// handles a whole table.
struct Int_Key {
  const char* key;
  int S::*field;
};
// Every integer key of the section (the order of the settings table).
constexpr Int_Key kIntKeys[] = {{"AlwaysUseInsertPen", &S::alwaysUseInsertPen},
                                {"UseOffset", &S::useOffset},
                                {"Store1SubdEachVport", &S::store1SubdEachVport},
                                {"DontTransFrozenEnts", &S::dontTransFrozenEnts},
                                {"CheckDoublePoints", &S::checkDoublePoints},
                                {"PaperSpaceEntities", &S::paperSpaceEntities},
                                {"ModelSpaceEntities", &S::modelSpaceEntities},
                                {"MaxMappedLayers", &S::maxMappedLayers},
                                {"CreateNGAsFromAttribs", &S::createNgasFromAttribs},
                                {"CreateSymbolsFromAttribs", &S::createSymbolsFromAttribs},
                                {"LtypeMapOverrideLayerMap", &S::ltypeMapOverrideLayerMap},
                                {"MapPensIn", &S::mapPensIn},
                                {"ExplodeHatching", &S::explodeHatching},
                                {"UseDimBlocks", &S::useDimBlocks},
                                {"KeepAttachedLinetypes", &S::keepAttachedLinetypes},
                                {"IgnoreBlankText", &S::ignoreBlankText},
                                {"SaveDefaults", &S::saveDefaults},
                                {"DefaultDimPlaces", &S::defaultDimPlaces},
                                {"TransXrefs", &S::transXrefs},
                                {"UseSpecPolyWidths", &S::useSpecPolyWidths},
                                {"MapHatSym", &S::mapHatSym},
                                {"MatchFontsFirst", &S::matchFontsFirst},
                                {"MaxSplineSegs", &S::maxSplineSegs},
                                {"ZoomAll", &S::zoomAll},
                                {"AcisTreatment", &S::acisTreatment}};
// Written back after SaveDefaults, in this order; ChainLines follows.
constexpr Int_Key kWrittenBack[] = {{"Store1SubdEachVport", &S::store1SubdEachVport},
                                    {"AlwaysUseInsertPen", &S::alwaysUseInsertPen},
                                    {"UseOffset", &S::useOffset},
                                    {"DontTransFrozenEnts", &S::dontTransFrozenEnts},
                                    {"CheckDoublePoints", &S::checkDoublePoints},
                                    {"PaperSpaceEntities", &S::paperSpaceEntities},
                                    {"ModelSpaceEntities", &S::modelSpaceEntities},
                                    {"CreateNGAsFromAttribs", &S::createNgasFromAttribs},
                                    {"CreateSymbolsFromAttribs", &S::createSymbolsFromAttribs},
                                    {"LtypeMapOverrideLayerMap", &S::ltypeMapOverrideLayerMap},
                                    {"MapPensIn", &S::mapPensIn},
                                    {"ExplodeHatching", &S::explodeHatching},
                                    {"UseDimBlocks", &S::useDimBlocks},
                                    {"KeepAttachedLinetypes", &S::keepAttachedLinetypes},
                                    {"IgnoreBlankText", &S::ignoreBlankText},
                                    {"DefaultDimPlaces", &S::defaultDimPlaces}};
// The three keys the options dialog packs into one word: any value but 0
// counts as 1, so that one key never reaches another's bit.
constexpr int S::*kBitKeys[] = {&S::alwaysUseInsertPen, &S::useOffset, &S::store1SubdEachVport};

// Looks keys up in the file given at construction. The path is kept beside the file's contents
// only to name the file when a value does not read.
class Defaults_Reader {
 public:
  explicit Defaults_Reader(const std::string& path) : path_(path), file_(path) {}
  // The value of the key; nothing when the file lacks it.
  bool text(const char* key, std::string& value) const {
    // The fallback doubles as the mark of a lacking key, so a key that is missing stays apart from
    // one that is there with an unusable value. Only the second is reported.
    value = file_.text(kSection, key, ini::kMissing);
    return value != ini::kMissing;
  }
  void bad(const char* key, const std::string& value) const {
    yv::import_ini::badValue(path_, kSection, key, value);
  }
  // Leaves the field at the fallback when the key is missing, without a message. With
  // UseOffset=abc the field takes the fallback as well, but the key is named in the message
  // window.
  void readInt(const char* key, int& field, int fallback) const {
    std::string value;
    field = fallback;
    if (text(key, value) && !ini::wholeInt(value, field)) {
      // wholeInt was given the field itself to fill, so the fallback is set again after a failed
      // read, whatever that read left there.
      field = fallback;
      bad(key, value);
    }
  }

 private:
  std::string path_;
  yv::Ini_Snapshot file_;
};

// "%d,%d,%lf": line chaining on or off, a count and a tolerance; all three
// or the defaults.
void readChainLines(const Defaults_Reader& r, S& s, const S& d) {
  // The defaults go in first, so that both the missing key and the unreadable value can leave
  // without further work.
  s.chainLines = d.chainLines;
  s.chainCount = d.chainCount;
  s.chainTolerance = d.chainTolerance;
  std::string value;
  if (!r.text("ChainLines", value)) return;
  const auto items = ini::fields(value);
  // The three parts are read into locals and stored together. With "1,20,x" the first two read,
  // yet none of them reaches the settings, so a count from the file never stands beside a default
  // tolerance.
  int on = 0, count = 0;
  double tolerance = 0;
  if (items.size() == 3 && ini::wholeInt(items[0], on) && ini::wholeInt(items[1], count) &&
      ini::wholeReal(items[2], tolerance)) {
    s.chainLines = on;
    s.chainCount = count;
    s.chainTolerance = tolerance;
    return;
  }
  r.bad("ChainLines", value);
}

// The same rule as readInt for a real number: a missing key quietly keeps the default, a bad value
// is named and the default set again.
void readBulgeMinVal(const Defaults_Reader& r, S& s, const S& d) {
  s.bulgeMinVal = d.bulgeMinVal;
  std::string value;
  if (r.text("BulgeMinVal", value) && !ini::wholeReal(value, s.bulgeMinVal)) {
    s.bulgeMinVal = d.bulgeMinVal;
    r.bad("BulgeMinVal", value);
  }
}

// The capacity of the layer map: 1024 and more count as 1024; a negative
// count is no count.
void limitMappedLayers(const Defaults_Reader& r, S& s, const S& d) {
  // readInt has already accepted the number, so its text is fetched once more for the message.
  // MaxMappedLayers=-5 is reported and gives the default, while 5000 becomes 1024 without a
  // message.
  if (s.maxMappedLayers < 0) {
    std::string value;
    r.text("MaxMappedLayers", value);
    r.bad("MaxMappedLayers", value);
    s.maxMappedLayers = d.maxMappedLayers;
  }
  // Comes after the negative case, so that a default just put in is held to the same limit.
  if (s.maxMappedLayers > kMostMappedLayers) s.maxMappedLayers = kMostMappedLayers;
}

// Covers the table's keys and the five fields the table does not hold. A new setting read outside
// kIntKeys needs its own line here, or it keeps its earlier value when dxf.ini is not found.
void setDefaults(S& s, const S& d) {
  for (const Int_Key& k : kIntKeys) s.*k.field = d.*k.field;
  s.chainLines = d.chainLines;
  s.chainCount = d.chainCount;
  s.chainTolerance = d.chainTolerance;
  s.bulgeMinVal = d.bulgeMinVal;
  s.acisMaxFileSizeFaces = d.acisMaxFileSizeFaces;
}

std::string chainText(const S& s) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%d,%d,%lf", s.chainLines, s.chainCount, s.chainTolerance);
  return buffer;
}

}  // namespace

void Read_Dxf_Defaults_In() {
  // A freshly made record holds the defaults from its own member initializers, so they are not
  // repeated in this function.
  const S d;
  S& s = Dxf_Import_Settings;
  // Must come before the test for dxf.ini: without the file these defaults are the whole result,
  // and nothing from an earlier import is left in the fields set here.
  setDefaults(s, d);
  if (Dxf_Ini_Found.dxfIni == 0) return;
  const Defaults_Reader r(Dxf_Ini_Found.dxfIniPath);
  for (const Int_Key& k : kIntKeys) r.readInt(k.key, s.*k.field, d.*k.field);
  // Runs after the table loop has stored the raw numbers. UseOffset=4 or UseOffset=-1 both end as
  // 1.
  for (int S::*bit : kBitKeys) s.*bit = s.*bit != 0 ? 1 : 0;
  // Also needs the loop to be done, as it judges the number already stored in the settings.
  limitMappedLayers(r, s, d);
  readChainLines(r, s, d);
  readBulgeMinVal(r, s, d);
  // This setting goes through a local int because readInt fills an int and the default needs a
  // cast to be one. It is therefore not a row of kIntKeys.
  int faces = 0;
  r.readInt("ACISMaxFileSizeFaces", faces, static_cast<int>(d.acisMaxFileSizeFaces));
  s.acisMaxFileSizeFaces = faces;
}

// Writes the settings as they stand in memory. Does nothing when no dxf.ini was found or when
// Ini_Write_Blocked is set, and gives the caller no sign of either.
void Write_Dxf_Defaults_In() {
  // Without dxf.ini there is no file of the import's own to write.
  if (Dxf_Ini_Found.dxfIni == 0 || Ini_Write_Blocked != 0) return;
  const S& s = Dxf_Import_Settings;
  const std::string& path = Dxf_Ini_Found.dxfIniPath;
  // SaveDefaults is put in the list even when it is 0, so the choice not to save is itself kept.
  // The other keys are then not passed on for writing.
  std::vector<std::pair<std::string, std::string>> keys{
      {"SaveDefaults", std::to_string(s.saveDefaults)}};
  if (s.saveDefaults != 0) {
    // Takes the rows of kWrittenBack, not of kIntKeys: keys such as MaxMappedLayers or ZoomAll are
    // read from the file but not written by this function.
    for (const Int_Key& k : kWrittenBack) keys.emplace_back(k.key, std::to_string(s.*k.field));
    keys.emplace_back("ChainLines", chainText(s));
  }
  ini::writeKeys(kSection, path, keys, kNotWrittenMessage);
}
