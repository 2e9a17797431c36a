/*
 * Turns a text style and its font into a symbol file name and a number in a shared table of files
 * counted from 1. Values looked up in dxf.ini are kept in a map, and the result for the last style
 * is kept as well, so runs of texts in one style skip the lookup. A new name waits just past the
 * files already handed over until rdwg_next_symbol_file takes it. That call has to come before the
 * next new name is registered, or the second name takes the same place.
 */
#include <optional>
#include <string>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "exchange/import_ini.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/text_codes.h"
#include "exchange/text_style_names.h"

// A text style and its font mapped to a program symbol file through the
// [MapFontsIn] and [MapSymbolsIn] sections of dxf.ini, and the list of
// symbol files the engine is handed one by one.
namespace {

namespace ts = yv::text_styles;
constexpr const char* kFontsSection = "MapFontsIn";
constexpr const char* kSymbolsSection = "MapSymbolsIn";
constexpr const char* kNoMatchKey = "NO_MATCH";
constexpr const char* kNoMapping = "0";

// The value dxf.ini gives the key, without surrounding blanks; "" when it
// has none.
std::string readValue(const char* section, const std::string& key) {
  const std::optional<std::string> value = dxf_ini_value(section, key);
  if (!value) return "";
  const std::string used(yv::trimmedRight(*value));
  const std::size_t first = used.find_first_not_of(" \t");
  return first == std::string::npos ? "" : used.substr(first);
}

std::string iniValue(const char* section, const std::string& key, const std::string& fallback) {
  if (key.empty()) return fallback;
  auto& known = Rdwg_Text_Styles.mapValues;
  // The line break keeps section and key apart, and the upper case makes keys match in any case. A
  // missing key is stored as an empty value, so it too is read only once.
  const std::string asked = std::string(section) + '\n' + yv::upperCase(key);
  auto it = known.find(asked);
  if (it == known.end()) it = known.emplace(asked, readValue(section, key)).first;
  return it->second.empty() ? fallback : it->second;
}

// The symbol file of the font's base name and the style name, with the
// order of the keys the settings choose.
std::string mappedName(const std::string& style, const std::string& base, int refresh, int& arial) {
  const std::string byFont = iniValue(kFontsSection, base, kNoMapping);
  if (byFont != kNoMapping) return byFont;
  // Set only when the fonts section has no entry; otherwise the caller's 0 stands.
  arial = yv::sameIgnoringCase(base, "arial") ? 1 : 0;
  const bool fontFirst = Dxf_Import_Settings.matchFontsFirst != 0 || refresh != 0 || arial;
  const std::string& key1 = fontFirst ? base : style;
  const std::string& key2 = fontFirst ? style : base;
  for (const std::string* key : {&key1, &key2}) {
    const std::string value = iniValue(kSymbolsSection, *key, kNoMapping);
    if (value != kNoMapping) return value;
  }
  // Without a NO_MATCH entry the first key itself becomes the file name: base "romans" with fonts
  // first gives "romans".
  return iniValue(kSymbolsSection, kNoMatchKey, key1);
}

void setTextFlags(const std::string& style, const std::string& fontFile, int rightToLeft) {
  Rdwg_Text_State.rightToLeft = rightToLeft;
  Rdwg_Text_State.greek = rdwg_is_greek(style, fontFile);
  Rdwg_Text_State.asSym = rdwg_style_is_as_sym(style);
  Rdwg_Text_State.spec = rdwg_style_is_spec(style);
}

}  // namespace

// On entry font is the font to map when refresh is set, otherwise it is looked up from the style;
// on return it is the mapped symbol file. The result is 1 for an Arial font that the fonts section
// does not map.
int rdwg_map_font(const std::string& style, std::string& font, int refresh, std::string& face) {
  Rdwg_Text_Styles_Record& t = Rdwg_Text_Styles;
  if (!refresh) face.clear();
  const bool asSym = rdwg_style_is_as_sym(style) != 0;
  if (asSym) font = "as_sym.shx";
  if (!refresh && !asSym && !t.cachedStyle.empty() && yv::sameIgnoringCase(style, t.cachedStyle)) {
    // The style mapped last: its result again, the table and settings unread.
    face = t.cachedFace;
    t.current = t.cachedNumber;
    setTextFlags(style, font, t.cachedRightToLeft);
    font = t.files[static_cast<std::size_t>(t.cachedNumber)];
    return t.cachedArial;
  }
  t.cachedStyle = style;
  if (!refresh && !asSym) rdwg_style_font(style, font, face);
  const std::string base = ts::fontBaseName(font);
  t.currentFontName = base;
  int arial = 0;
  const std::string mapped = mappedName(style, base, refresh, arial);
  // A refresh maps the font it was given, not the style's own, so its result must not answer a
  // later call for that style.
  if (refresh) t.cachedStyle.clear();
  const int number = rdwg_register_symbol_file(mapped);
  // This and the flags need the source font, so font takes the mapped name only at the end.
  const int rightToLeft = rdwg_right_to_left(font);
  setTextFlags(style, font, rightToLeft);
  t.cachedNumber = number;
  t.cachedRightToLeft = rightToLeft;
  t.cachedArial = arial;
  t.cachedFace = face;
  font = mapped;
  return arial;
}

int rdwg_register_symbol_file(const std::string& name) {
  Rdwg_Text_Styles_Record& t = Rdwg_Text_Styles;
  int number = 0;
  if (t.lastNumber > 0 && yv::sameIgnoringCase(name, t.lastRegistered)) {
    number = t.lastNumber;
  } else {
    for (int i = 1; i <= t.handedOver && number == 0; ++i)
      if (yv::sameIgnoringCase(t.files[static_cast<std::size_t>(i)], name)) number = i;
    // Only the place is filled here; handedOver grows when the file is handed out.
    if (number == 0 && t.handedOver < ts::kMaxSymbolFiles) {
      number = t.handedOver + 1;
      t.files[static_cast<std::size_t>(number)] = name;
    }
    if (number == 0) number = 1;  // a full list
  }
  t.lastRegistered = name;
  t.lastNumber = number;
  t.current = number;
  return number;
}

void rdwg_next_symbol_file(std::string& name, int& length, int& number) {
  Rdwg_Text_Styles_Record& t = Rdwg_Text_Styles;
  number = t.current < 1 ? 1 : t.current;
  // With 3 files handed over and current at 4, file 4 goes out. The next call gives an empty name
  // and length 0, but still number 4.
  if (number > t.handedOver && t.handedOver < ts::kMaxSymbolFiles) {
    ++t.handedOver;
    number = t.handedOver;
    name = t.files[static_cast<std::size_t>(number)];
    length = static_cast<int>(name.size());
    return;
  }
  name.clear();
  length = 0;
}
