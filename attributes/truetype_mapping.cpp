/*
 * Finds the TrueType font that stands for a numbered symbol font and keeps the switch that turns
 * TrueType display off and on again. Drawing and mapping calls try direct mode first, where the
 * face comes from the font's own record or name, and then the mapping file; both routes end in
 * makeFont, which fills the shared font table. A font's entry there is an index from 0 up once
 * made, otherwise untried or marked as not mapping. Answers from the mapping file are remembered,
 * so a file changed under the same name is noticed only after Forget_TrueType_Map_Reads or a reset
 * of all fonts.
 */
#include "attributes/truetype_mapping.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/settings.h"
#include "console/pen_settings.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/draw_switches.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "output/font_matching.h"
#include "output/print_view.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"
#include "base/fixed_text.h"

using namespace yv::truetype;

YV_ENGINE_RECORD(TrueType_Font_Table_Record, TrueType_Font_Table);
YV_ENGINE_RECORD(TrueType_Switch_Record, TrueType_Switch);

namespace {

// Font numbers count from 1 and index the name and font tables directly, so a number from outside
// has to pass here first.
bool validFont(int n) { return n >= 1 && n <= yv::names::kMaxSymbolFiles; }

std::string fontName(int n) { return validFont(n) ? yv::usedText(Symbol_File_Table.names[n]) : ""; }

bool directName(const std::string& name) { return name.rfind(kDirectPrefix, 0) == 0; }

// What was read of the mapping file: whether it exists and the answers of
// the keys asked. The program never writes the file, so the answers hold
// until the file is named again, the fonts are reset or a regeneration
// starts; without them every text drawn would look the file up and read it.
struct Mapping_File_Reads {
  std::string file;
  // Keeps "not looked for yet" apart from "looked for and missing", so a missing file is also
  // looked up only once.
  bool checked = false;
  bool exists = false;
  std::map<std::string, std::string, std::less<>> answers;
};
Mapping_File_Reads mappingReads;
YV_ENGINE_RESET_HOOK([] { mappingReads = Mapping_File_Reads{}; });

// The reads, for the file named now.
Mapping_File_Reads& reads() {
  // The name is compared on every call; a new one drops the existence check and all answers
  // together, so nothing from the old file is used for the new.
  const std::string file = yv::usedText(yv::trueTypeMapFile());
  if (mappingReads.file != file) {
    mappingReads = Mapping_File_Reads{};
    mappingReads.file = file;
  }
  return mappingReads;
}

bool haveMappingFile() {
  Mapping_File_Reads& r = reads();
  if (!r.checked) {
    std::error_code ec;
    r.exists = !r.file.empty() && std::filesystem::is_regular_file(yv::hostFileName(r.file), ec);
    r.checked = true;
  }
  return r.exists;
}

std::string readKey(const char* section, const std::string& key, const char* fallback) {
  Mapping_File_Reads& r = reads();
  // The fallback is part of the remembered key because it can itself be the answer: a missing key
  // asked with "0" must not supply "0" to a caller with another fallback.
  std::string asked = std::string(section) + '\n' + key + '\n' + fallback;
  if (auto it = r.answers.find(asked); it != r.answers.end()) return it->second;
  char buffer[kFaceChars + 1] = {};
  iniReadString(section, key.c_str(), fallback, buffer, static_cast<int>(sizeof buffer),
                r.file.c_str());
  return r.answers.emplace(std::move(asked), yv::usedText(buffer)).first->second;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Makes the font of the face for symbol font n; a face that cannot be made
// marks the font as one that does not map.
bool makeFont(int n, const std::string& face) {
  // ttfFindFont is passed no name, so the face has to be in text slot 1 before the call.
  Set_Text_Slot(1, face, static_cast<int>(face.size()));
  int index = -1, status = 0;
  ttfFindFont(index, status);
  if (status != yv::ttf::kFound) {
    // Both mapping routes give up at once on this mark, which spares a search for each text drawn,
    // until Reset_TrueType_Font clears it. TrueType_Text_Extent does try such a font again.
    TrueType_Font_Table.font[n] = kCannotMap;
    return false;
  }
  TrueType_Font_Table.font[n] = index;
  TrueType_Font_Table.face[n] = face;
  return true;
}

// A "TTF=" font of direct mode: its face from the name's fifth character.
bool directFont(int m) {
  const std::string name = fontName(m);
  if (!directName(name)) return false;
  if (TrueType_Font_Table.font[m] >= 0) return true;
  if (TrueType_Font_Table.font[m] == kCannotMap) return false;
  std::string face = yv::usedText(TrueType_Font_Table.face[m]);
  // A recorded face wins over the name. Otherwise "TTF=Roman" gives "Roman", and a bare "TTF="
  // gives no face and leaves the font untried.
  if (face.empty()) face = name.substr(4, kFaceChars - 4);
  return !face.empty() && makeFont(m, face);
}

// The mapped face of font n (steps shared by both mapping routines).
int mapFont(int n, bool faceSuffixRule) {
  // The file is checked before the font table, so even a font already made counts as unmapped
  // while there is no mapping file.
  if (!validFont(n) || TrueType_Font_Table.font[n] == kCannotMap || !haveMappingFile()) return 0;
  if (TrueType_Font_Table.font[n] >= 0) return 1;
  const std::string name = fontName(n);
  if (name.empty()) return 0;
  // "0" stands for no mapping. A font "plain.fnt" is looked up as "plain.fnt", then as "plain",
  // then under the entry for unmapped fonts if that is switched on.
  std::string face = readKey(kMappings, name, "0");
  // The file shipped names the fonts without their extension.
  if (const std::size_t dot = name.rfind('.'); face == "0" && dot != std::string::npos && dot > 0)
    face = readKey(kMappings, name.substr(0, dot), "0");
  if (face == "0") {
    face.clear();
    if (readKey(kSection, kMapUnmappedKey, "0").rfind('1', 0) == 0)
      face = readKey(kMappings, kUnmappedKey, kUnmappedFace);
  }
  // Only Map_TrueType_Font asks for this last resort. Five characters are the least that leave a
  // face once four are cut off.
  if (faceSuffixRule && face.empty() && name.size() >= 5 && endsWith(name, kFaceSuffix))
    face = name.substr(0, name.size() - 4);
  if (face.empty()) return 0;  // left untried: looked at again next time
  return makeFont(n, face) ? 1 : 0;
}

}  // namespace

int TrueType_Font_Switch(int n, double size) {
  if (Any_View_Is_3D(0) != 0) return n;
  if (Print_View_Common.printerOutput == 0 &&
      size <= kSmallTextShare * Drawing_Scale_Common.displaySize)
    return n;
  // The font number is the upper half of the code word: 0x00050001 gives 5. It can be as high as
  // 65535, so callers check it with validFont.
  const int font = std::abs((Current.symbol.rec.w[yv::symbol::kCode] >> 16) & 0xffff);
  return font == 0 ? 1 : font;
}

// Returns 1 when a TrueType font is ready. Only direct mode changes n, and it is tried before the
// display switch is looked at, so it works with TrueType display off.
int Use_TrueType_Font(int& n, double size) {
  if (Draw_Switches.directTrueType == 1) {
    const int m = TrueType_Font_Switch(n, size);
    if (validFont(m) && directFont(m)) {
      n = m;
      return 1;
    }
  }
  if (Session_Flags.trueTypeDisplay == 0) return 0;
  return mapFont(n, false);
}

// Unlike Use_TrueType_Font this ignores the display switch, and n is a copy, so the caller does
// not learn which font direct mode settled on.
int Map_TrueType_Font(int n) {
  if (n < 1) n = 1;
  if (Draw_Switches.directTrueType == 1) {
    const int m = TrueType_Font_Switch(n, 0.0);
    if (validFont(m) && directFont(m)) return 1;
  }
  return mapFont(n, true);
}

int TrueType_Text_Extent(int n, const std::string& text, int length, double& widthFactor,
                         double& heightFactor) {
  widthFactor = heightFactor = 1.0;
  if (!validFont(n)) return 0;
  // The mapping file is not asked here: the face is the recorded one, the rest of a direct name,
  // or the whole font name. On failure both factors stay 1.0.
  if (TrueType_Font_Table.font[n] < 0) {
    const std::string name = fontName(n);
    std::string face = yv::usedText(TrueType_Font_Table.face[n]);
    if (face.empty()) face = directName(name) ? name.substr(4) : name;
    if (face.empty() || !makeFont(n, face)) return 0;
  }
  int flag1 = 0, flag2 = 0, justification = 0;
  double xScale = 1, yScale = 1, height = 1, widthRatio = 1, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, justification, xScale, yScale, height, widthRatio, slant,
                    spacing);
  const std::string shown =
      text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, yv::ttf::kLongestText)));
  yv::ttf::measureText(shown, widthFactor, heightFactor, slant, 1.0, widthRatio, 0,
                       TrueType_Font_Table.font[n]);
  return 1;
}

void TrueType_Display_Switch(int code) {
  auto& s = TrueType_Switch;
  // While a block is open every code except the closing one is ignored, so calls nested inside it
  // cannot change the display. The closing code then goes on to act by its last two digits.
  if (s.blockOpen != 0) {
    if (code != kCloseBlock) return;
    s.blockOpen = 0;
  }
  if (code == kOpenBlock) s.blockOpen = 1;
  const int c = code % 100;
  if (c == kRestore) {
    Session_Flags.trueTypeDisplay = s.saved != 0 ? s.savedValue : Session_Flags.trueTypeDefault;
    s.saved = 0;
  } else if (c == kSuspend && s.saved == 0) {
    // Saved only on the first suspension. With the display at 1, a second one would otherwise save
    // the 0 just set, and the restore would leave it off.
    s.savedValue = Session_Flags.trueTypeDisplay;
    Session_Flags.trueTypeDisplay = 0;
    s.saved = 1;
  }
}

void TrueType_Display_Nest(int code) { TrueType_Display_Switch(code + kNestOffset); }

void Forget_TrueType_Map_Reads() { mappingReads = Mapping_File_Reads{}; }

void Read_TrueType_Mode() {
  // Forgotten first, so that the mode is read from the file as it is now.
  Forget_TrueType_Map_Reads();
  const int on = haveMappingFile() && readKey(kSection, kModeKey, "0") == "1" ? 1 : 0;
  Session_Flags.trueTypeDisplay = on;
  Session_Flags.trueTypeDefault = on;
}

// Menus take a single ampersand as a shortcut mark, so "A&B" becomes "A&&B". The result is always
// kFaceChars long, padded with blanks or cut, and all blank for an invalid number.
void TrueType_Face_For_Menu(int n, std::string& text) {
  text.clear();
  if (validFont(n))
    for (const char c : yv::usedText(TrueType_Font_Table.face[n]))
      text += c == '&' ? "&&" : std::string(1, c);
  text.resize(kFaceChars, ' ');
}

// Zero resets every font and the remembered answers; a valid number resets that font alone and
// keeps the answers. The face is cleared too, since direct mode would prefer it to the font's
// name.
void Reset_TrueType_Font(int n) {
  if (n == 0) {
    TrueType_Font_Table = TrueType_Font_Table_Record{};
    Forget_TrueType_Map_Reads();
  } else if (validFont(n)) {
    TrueType_Font_Table.font[n] = kUntried;
    TrueType_Font_Table.face[n].clear();
  }
}
