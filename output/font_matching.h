#pragma once
// The TrueType font table of the text output: a font request (a face name,
// optionally followed by "|" and the marks B1 bold and I1 italic) turned into
// an entry with the face the system offers, its complete font description,
// the face's height ratio and a width factor for narrow and wide faces. The
// faces are looked up among the installed families with a fixed order of
// fallbacks, after the settings file TTF.INI ([ExactMatch], [TTF]
// DefaultFont).
#include <string>
#include <vector>

#include "graphics/truetype_faces.h"

namespace yv::ttf {
inline constexpr int kFontEntries = 120;
inline constexpr int kKeyChars = 256;
inline constexpr int kFaceChars = 32;
inline constexpr int kDesignHeight = 8192;
inline constexpr int kFamilyUnknown = -2;
inline constexpr const char* kDefaultFace = "Arial";
// ttfFindFont's statuses.
inline constexpr int kFound = 0, kNotCreated = -1, kNotExact = -2;
// The message for a line of the settings file that is not understood.
inline constexpr int kBadSettingsLineMessage = 4963;
}  // namespace yv::ttf

struct TrueType_Font_Entry {
  std::string key;   // the request text unchanged
  std::string face;  // the face asked for; after preparation the face found
  int italic = 0;
  double ascent_ratio = 1.0;  // design height over the face's ascent
  int weight = 400;
  int family = yv::ttf::kFamilyUnknown;
  double width_factor = 1.0;  // 0.8 narrow, 1.2 wide faces that fell back
  yv::ttf::Font_Description description;
};

struct Font_Match_Table_Record {
  TrueType_Font_Entry entry[yv::ttf::kFontEntries];
  int count = 0;
  std::vector<yv::ttf::Installed_Family> families;
  int defaultFamily = 0;
  std::string iniPath;  // TTF.INI; empty when there is none
};
extern Font_Match_Table_Record Font_Match_Table;

// Empties the table, lists the installed families and chooses the default.
void ttfInitFonts();
// The settings file from text slot 1; gives its length plus one.
int ttfSetIniPath();
// The request in text slot 1: status 0 and its entry, -1 when no font of the
// face can be made, -2 when [ExactMatch] demands the face and another one
// was offered (also when the table is full: -1).
void ttfFindFont(int& index, int& status);
// Text slot 4: the request replaced by its entry's face, blank-padded; one
// blank when no entry has that key.
void ttfFaceOfKey();
void ttfApplyWidthFactor(int entry, double& value);
void ttfFreeFamilies();
// The metrics cache of the text output.
void ttfFreeMetrics();

// The mapping file (TTF.INI) the table and the font mapping read; blank when
// none. Lines it cannot take are reported with the file's name and the line.
void Set_TrueType_Map_File(const std::string& name);
// Frees the font table's family list and the metrics cache.
void Free_Font_Match_Table();

namespace yv {
const std::string& trueTypeMapFile();
namespace ttf {
// The lines of a settings text that an INI reader cannot take: a section
// head without its "]", a line that is neither a head, a comment nor a
// key=value, a key or value longer than the fields, control bytes. Each
// finding is (line number, what is wrong).
struct Settings_Fault {
  int line = 0;
  std::string what;
};
std::vector<Settings_Fault> checkSettingsText(const std::string& text);
}  // namespace ttf
}  // namespace yv
