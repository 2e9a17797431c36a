/*
 * Resolves a font request to an entry of Font_Match_Table, which holds all the state here.
 * ttfFindFont first looks for an entry with the same key; failing that it splits the request into
 * face and marks, picks a family, a description and a width factor, makes a font to see which face
 * the system really draws, and appends the entry. Callers keep the entry's index, which holds
 * until ttfInitFonts empties the table. The default family is chosen as the families are listed,
 * from the iniPath of that moment.
 */
#include "output/font_matching.h"

#include <algorithm>
#include <cctype>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"
#include "base/text_case.h"

using namespace yv::ttf;

YV_ENGINE_RECORD(Font_Match_Table_Record, Font_Match_Table);

namespace {

bool sameText(const std::string& a, const std::string& b) { return lowerCase(a) == lowerCase(b); }

std::string trimmed(const std::string& s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Without a settings file the fallback stands, so callers need no check of their own.
std::string settingText(const char* section, const std::string& key, const char* fallback) {
  const std::string& file = Font_Match_Table.iniPath;
  if (file.empty()) return fallback;
  char buffer[kKeyChars + 1] = {};
  iniReadString(section, key.c_str(), fallback, buffer, static_cast<int>(sizeof buffer),
                file.c_str());
  return trimmed(buffer);
}

int familyIndex(const std::string& name) {
  const auto& families = Font_Match_Table.families;
  for (std::size_t i = 0; i < families.size(); ++i)
    if (sameText(families[i].name, name) || sameText(families[i].fullName, name))
      return static_cast<int>(i);
  return -1;
}

// The family equal to the name (family or full name), else the first whose
// name contains it.
int matchingFamily(const std::string& name) {
  // The name must already be in lower case, since the containing test below lowers only the
  // family's side.
  if (const int exact = familyIndex(name); exact >= 0) return exact;
  const auto& families = Font_Match_Table.families;
  for (std::size_t i = 0; i < families.size(); ++i)
    if (lowerCase(families[i].name).find(name) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// The order counts: lookUpFamily cuts at the first of these it finds in list order, not at the
// leftmost, and tries no other. "Arial Extra Bold" is cut at " extra" to "arial"; with " bold"
// ahead it would be looked up as "arial extra".
constexpr const char* kWeightSuffixes[] = {" extra", " bold",  " heavy",    " black",
                                           " thin",  " light", " semibold", " demibold"};

// The name, and the name cut where the first weight suffix begins.
int lookUpFamily(const std::string& face) {
  const std::string name = lowerCase(face);
  if (const int found = matchingFamily(name); found >= 0) return found;
  for (const char* suffix : kWeightSuffixes)
    if (const std::size_t at = name.find(suffix); at != std::string::npos && at > 0) {
      const int found = matchingFamily(name.substr(0, at));
      return found >= 0 ? found : Font_Match_Table.defaultFamily;
    }
  return Font_Match_Table.defaultFamily;
}

// 0.8 or 1.2 when the face's name says narrow or wide, the word standing
// alone; 1.0 otherwise.
double widthFactorOf(const std::string& request, const std::string& chosen) {
  const std::string face = lowerCase(request);
  // The face asked for was found itself, so its own widths already fit and must not be scaled
  // again.
  if (face == lowerCase(chosen)) return 1.0;
  if (face == "arial narrow") return 0.8;
  // 0.0 means the word is absent and the search goes on; 1.0 means it is only the start of a
  // longer word, as in "Foo Narrowband", and ends the search without scaling.
  auto standsAlone = [&](const char* word, double factor) {
    const std::size_t at = face.find(word);
    if (at == std::string::npos) return 0.0;
    const std::size_t after = at + std::string(word).size();
    return after == face.size() || face[after] == ' ' ? factor : 1.0;
  };
  if (const double f = standsAlone(" narrow", 0.8); f != 0.0) return f;
  if (const double f = standsAlone(" wide", 1.2); f != 0.0) return f;
  return 1.0;
}

// The description of the face: the family's first TrueType face, replaced
// by the face of the request's name, weight and slant when it has one.
Font_Description chooseDescription(const TrueType_Font_Entry& e) {
  const auto& families = Font_Match_Table.families;
  Font_Description chosen;
  chosen.face = e.face;
  chosen.weight = e.weight;
  chosen.italic = e.italic != 0;
  // With no families installed the default index 0 is out of range as well; the request's own
  // face, weight and slant then stand.
  if (e.family < 0 || e.family >= static_cast<int>(families.size())) return chosen;
  const std::vector<Font_Description> faces =
      familyFaces(families[static_cast<std::size_t>(e.family)].name);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Font_Description& f = faces[i];
    if (i == 0)
      chosen = f;
    else if (sameText(f.face, e.face) && f.italic == (e.italic != 0) && f.weight == e.weight)
      chosen = f;
  }
  return chosen;
}

void chooseDefaultFamily() {
  // Index 0 remains when neither the configured face nor one of the names below is installed.
  Font_Match_Table.defaultFamily = 0;
  if (const int named = familyIndex(settingText("TTF", "DefaultFont", kDefaultFace)); named >= 0) {
    Font_Match_Table.defaultFamily = named;
    return;
  }
  for (const char* name : {"Arial Narrow", "Arial", "Simplex", "Times New Roman", "Courier New"})
    if (const int found = familyIndex(name); found >= 0) {
      Font_Match_Table.defaultFamily = found;
      return;
    }
}

}  // namespace

void ttfInitFonts() {
  // The path must outlive the reset of the whole record, because chooseDefaultFamily reads the
  // settings file through it.
  const std::string path = Font_Match_Table.iniPath;
  Font_Match_Table = Font_Match_Table_Record{};
  Font_Match_Table.iniPath = path;
  Font_Match_Table.families = installedFamilies();
  chooseDefaultFamily();
}

int ttfSetIniPath() {
  Set_TrueType_Map_File(yv::textSlot(1));
  return static_cast<int>(Font_Match_Table.iniPath.size()) + 1;
}

void ttfFindFont(int& index, int& status) {
  auto& table = Font_Match_Table;
  // This also happens after ttfFreeFamilies: the families are listed anew and the entries emptied,
  // so indexes given out before no longer hold.
  if (table.families.empty()) ttfInitFonts();
  const std::string request = yv::textSlot(1).substr(0, kKeyChars);
  for (int i = 0; i < table.count; ++i)
    if (sameText(table.entry[i].key, request)) {
      index = i;
      status = kFound;
      return;
    }
  // Stays -1 on each failure below, and nothing is added to the table, so the same request is
  // tried afresh next time.
  index = -1;
  if (table.count >= kFontEntries) {
    status = kNotCreated;
    return;
  }
  TrueType_Font_Entry e;
  e.key = request;
  const std::size_t bar = request.find('|');
  // Without a bar, find gives npos and only the limit of 32 characters cuts the face.
  e.face = request.substr(0, std::min(bar, static_cast<std::size_t>(kFaceChars)));
  if (bar != std::string::npos) {
    // "Arial|b1i1" gives weight 700 and italic, as the marks are found in either case and anywhere
    // after the bar.
    const std::string marks = yv::upperCase(request.substr(bar + 1));
    if (marks.find("B1") != std::string::npos) e.weight = 700;
    if (marks.find("I1") != std::string::npos) e.italic = 1;
  }
  if (e.family < 0) e.family = lookUpFamily(e.face);
  e.description = chooseDescription(e);
  // Must come before e.face is overwritten, as it compares the face asked for with the one chosen.
  e.width_factor = widthFactorOf(e.face, e.description.face);
  e.face = e.description.face.substr(0, kFaceChars);
  e.description.trueTypeOnly = true;
  // A copy takes the design height, so the stored description keeps its own.
  Font_Description design = e.description;
  design.height = kDesignHeight;
  // Made only to learn which face the system draws for this description, and deleted once that is
  // known.
  const std::uint32_t font = createFont(design);
  if (font == 0) {
    status = kNotCreated;
    return;
  }
  const std::string offered = drawnFace(font);
  deleteFont(font);
  // The face part of the request is compared: the marks are no part of a
  // face's name.
  const std::string asked = request.substr(0, bar);
  // The settings key is the whole request, marks included.
  if (settingText("ExactMatch", request, "0") != "0" && !sameText(offered, asked)) {
    status = kNotExact;
    return;
  }
  e.ascent_ratio = ttfFontRatio(design, yv::ttf::kRatioDesignOverAscent);
  index = table.count;
  table.entry[table.count++] = std::move(e);
  status = kFound;
}

void ttfFaceOfKey() {
  const std::string key = yv::textSlot(4);
  for (int i = 0; i < Font_Match_Table.count; ++i)
    if (sameText(Font_Match_Table.entry[i].key, key)) {
      std::string face = Font_Match_Table.entry[i].face;
      // The slot gets 256 characters of text, but the length passed is the face's own.
      face.resize(kKeyChars, ' ');
      Set_Text_Slot(4, face, static_cast<int>(Font_Match_Table.entry[i].face.size()));
      return;
    }
  Set_Text_Slot(4, " ", 1);
}

void ttfApplyWidthFactor(int entry, double& value) {
  // An index of -1 from a failed ttfFindFont leaves the value unchanged.
  if (entry >= 0 && entry < Font_Match_Table.count)
    value *= Font_Match_Table.entry[entry].width_factor;
}

void ttfFreeFamilies() {
  // The entries stay usable, as they hold their own descriptions; clear alone would keep the
  // list's memory.
  Font_Match_Table.families.clear();
  Font_Match_Table.families.shrink_to_fit();
}

void Free_Font_Match_Table() {
  ttfFreeFamilies();
  ttfFreeMetrics();
}

namespace yv {
const std::string& trueTypeMapFile() { return Font_Match_Table.iniPath; }
}  // namespace yv
