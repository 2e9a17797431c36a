// The fonts of the export: which of them map to a text style and which are
// exploded into character blocks, decided once per walk for the fonts that
// plain symbol strings use.
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/entity_class.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "exchange/catalogue_format.h"
#include "exchange/export_settings.h"
#include "exchange/export_texts.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "shell/path_services.h"
#include "shell/text_slots.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"
#include "symbols/truetype_face_name.h"

YV_ENGINE_RECORD(Export_Font_State_Record, Export_Font_State);

namespace {

using yv::names::kMaxSymbolFiles;

bool validFont(int font) { return font >= 1 && font <= kMaxSymbolFiles; }

std::string fontFile(int font) {
  std::string name(yv::names::kNameChars, ' ');
  Symbol_File_Name(font, name);
  return yv::usedText(name);
}

std::string nameFromFile(int font) {
  std::string name(yv::names::kNameChars, ' ');
  File_Name_Part(fontFile(font), name);
  return yv::usedText(name);
}

// The fonts plain symbol strings use, by font number.
void markUsedFonts(bool (&used)[kMaxSymbolFiles + 1]) {
  const int last = yv::exportWalkLast(yv::kSymbolClass);
  for (int n = std::max(Drawing_Counts.first(yv::kSymbolClass), 1); n <= last; ++n) {
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    if (code == 0 || !Is_Plain_Symbol_Code(code)) continue;
    int font = 0, justification = 0, flag1 = 0, flag2 = 0;
    Decode_Symbol_Code(-1, font, justification, flag1, flag2);
    if (validFont(font)) used[font] = true;
  }
}

}  // namespace

void Font_Name_To_Slot(int font) {
  const std::string name = validFont(font) ? nameFromFile(font) : std::string();
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
}

int Export_Font_Style(int font) {
  if (!validFont(font)) return 1;
  std::string style = nameFromFile(font);
  int mark = 0;
  // A font drawn in a TrueType face is a style of that face, written even
  // when [MapSymbolsOut] does not name it.
  if (const std::string face = TrueType_Face_Name(font); !face.empty()) {
    style = face;
    mark = -1;
  }
  Set_Text_Slot(1, style, static_cast<int>(style.size()));
  int found = 0;
  wdwg_map_symbol_out(font, style, mark, found);
  return found == 1 ? 0 : 1;
}

void Prepare_Export_Fonts() {
  Export_Font_State_Record& s = Export_Font_State;
  for (int f = 0; f <= kMaxSymbolFiles; ++f) {
    s.fontExploded[f] = 0;
    s.fontFailed[f] = 0;
  }
  s.prefix.clear();
  s.prefixFont = 0;
  if (yv::exportWalkLast(yv::kSymbolClass) < 1) return;
  // Listing the fonts leaves the drawing's font count as it was.
  const int count = Symbol_File_Table.count;
  bool used[kMaxSymbolFiles + 1] = {};
  markUsedFonts(used);
  Symbol_File_Table.count = count;
  for (int f = 1; f <= kMaxSymbolFiles; ++f)
    if (used[f]) s.fontExploded[f] = Export_Font_Style(f);
}

bool yv::loadExportFont(int font) {
  Export_Font_State_Record& s = Export_Font_State;
  if (!validFont(font) || s.fontFailed[font] != 0) return false;
  if (Text_Settings.fontNumber == font && Text_Settings.fileLoaded != 0) return true;
  const std::string name = fontFile(font);
  int failed = 1, number = 0;
  if (!name.empty()) {
    // The fonts' own settings are not touched: the export only draws.
    Load_Symbol_File(name, yv::kLoadEverything, failed, number);
  }
  if (failed == 0) {
    Text_Settings.fontNumber = font;
    return true;
  }
  s.fontFailed[font] = 1;
  const std::string shown = name.empty() ? "#" + std::to_string(font) : name;
  const std::string line = yv::formatCatalogue(
      yv::messageUsed(yv::export_texts::kFontNotLoadedMessage), {std::string_view(shown)});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
  return false;
}
