// The output colour map: [MapColorsOut] (16 program colours a key) or
// [MapPensOut] (one pen a key, up to 12 map columns).
#include <string>

#include "base/settings.h"
#include "exchange/export_settings.h"
#include "exchange/export_settings_values.h"

namespace {

namespace ini = yv::export_ini;
// 64 rows at 16 colours a key make four keys: "0", "16", "32" and "48".
constexpr int kRows = 64, kColumns = 12, kColoursPerKey = 16;

// Sets all 12 columns of the row to its own number, so an unmapped colour or pen goes out
// unchanged.
void identityRow(int row) {
  for (int& c : Output_Colour_Map.colour[row]) c = row;
}

void identityMap() {
  for (int row = 0; row < kRows; ++row) identityRow(row);
}

}  // namespace

namespace yv::export_ini {

void mapColoursOut(const yv::Ini_Snapshot* file) {
  constexpr const char* kSection = "MapColorsOut";
  // The map starts afresh on each call, so unlike the other settings no entry of an earlier export
  // survives a key that is missing now.
  identityMap();
  if (file == nullptr) return;
  for (int first = 0; first < kRows; first += kColoursPerKey) {
    const std::string key = std::to_string(first);
    const std::string text = file->text(kSection, key, kMissing);
    if (text == kMissing) continue;
    // A short list leaves the colours it does not reach mapped to themselves.
    int colour[kColoursPerKey] = {};
    bool clean = true;
    const int n = intList(text, colour, kColoursPerKey, clean);
    if (!clean) badValue(kSection, key, text);
    // Only column 0 is filled here. With key "16" and the list "7,3", colour 16 becomes 7 and 17
    // becomes 3, while 18 to 31 stay as they are.
    for (int k = 0; k < n; ++k) Output_Colour_Map.colour[first + k][0] = colour[k];
  }
  // Runs after all keys are in, so that every column of a row gives the same colour; without it
  // columns 1 to 11 would still hold the identity.
  for (auto& row : Output_Colour_Map.colour)
    for (int column = 1; column < kColumns; ++column) row[column] = row[0];
}

void mapPensOut(const yv::Ini_Snapshot* file) {
  constexpr const char* kSection = "MapPensOut";
  identityMap();
  if (file == nullptr) return;
  for (int pen = 0; pen < kRows; ++pen) {
    const std::string key = std::to_string(pen);
    const std::string text = file->text(kSection, key, "BAD");
    // An empty entry counts as a missing one and is not reported as a bad value.
    if (text == "BAD" || text.empty()) continue;
    int colour[kColumns] = {};
    bool clean = true;
    const int n = intList(text, colour, kColumns, clean);
    if (!clean) badValue(kSection, key, text);
    // With no number read, colour[0] is still 0 and the loop below would map the whole pen to 0;
    // skipping keeps the identity row.
    if (n == 0) continue;
    // Columns beyond the list take its first colour. The entry "1,2" for pen 5 gives column 0 the
    // colour 1, column 1 the colour 2 and columns 2 to 11 the colour 1.
    for (int column = 0; column < kColumns; ++column)
      Output_Colour_Map.colour[pen][column] = column < n ? colour[column] : colour[0];
  }
}

}  // namespace yv::export_ini

void wdwg_map_colors_out() {
  // A null file stands for "no settings file" and leaves the identity map. Testing settingsFound
  // first matters because settingsPath can still name the file of an earlier export.
  if (Export_Settings.settingsFound == 0) return ini::mapColoursOut(nullptr);
  const yv::Ini_Snapshot file(Export_Settings.settingsPath);
  ini::mapColoursOut(&file);
}

void wdwg_map_pens_out() {
  if (Export_Settings.settingsFound == 0) return ini::mapPensOut(nullptr);
  const yv::Ini_Snapshot file(Export_Settings.settingsPath);
  ini::mapPensOut(&file);
}
