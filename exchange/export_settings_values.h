#pragma once
// How the export's settings read the values of dxf.ini: a value is taken
// only when it is wholly a number (or list) of the expected kind; anything
// else keeps what the settings held and is named in a message line.
#include <string>
#include <utility>
#include <vector>

#include "exchange/export_settings.h"

namespace yv {
class Ini_Snapshot;
}

namespace yv::export_ini {

// An integer key of [DefaultsOut] and the setting it holds; the read and
// the write-back list them in their own orders.
struct Int_Key {
  const char* key;
  int Export_Settings_Record::*field;
};

// The text a key reads as when dxf.ini lacks it.
inline const std::string kMissing = std::string("\x01", 1);

// An integer with optional sign and surrounding blanks, nothing else.
bool wholeInt(const std::string& text, int& value);
// A real in the same way.
bool wholeReal(const std::string& text, double& value);
// The fields between commas (one field for a text without a comma).
std::vector<std::string> fields(const std::string& text);
// Up to `most` integers of a comma list into values; gives how many were
// read before the first field that is no integer (clean stays true only
// when every field was one and there were no more than `most`).
int intList(const std::string& text, int* values, int most, bool& clean);
// Writes the keys into the section of the settings file in order; the first
// key that cannot be written ends the writing (the file keeps what it had)
// and message `failed` names the file, once. True when all were written.
bool writeKeys(const char* section, const std::string& path,
               const std::vector<std::pair<std::string, std::string>>& keys, int failed);
// The message line that names a value of dxf.ini that was not taken.
void badValue(const char* section, const std::string& key, const std::string& value);

// Output_Colour_Map from [MapColorsOut] or [MapPensOut] of the file read;
// the identity map without a file.
void mapColoursOut(const yv::Ini_Snapshot* file);
void mapPensOut(const yv::Ini_Snapshot* file);

}  // namespace yv::export_ini
