#include <array>
#include <string>

#include "base/file_names.h"
#include "base/text_case.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/stroke_font_metrics.h"
#include "exchange/text_codes.h"

namespace {

// The file name without its folder and extension.
std::string baseName(const std::string& file) {
  char name[260] = {};
  if (!pathName(file.c_str(), name, static_cast<int>(sizeof name))) return file;
  return name;
}

// The change in force at position among changes that start at 0, and the
// position of the next one.
template <class Change>
const Change* changeAt(const std::vector<Change>& changes, int position, int& nextChange) {
  nextChange = yv::mtext::kNoChange;
  const Change* found = nullptr;
  for (const Change& c : changes) {
    if (c.position <= position) {
      found = &c;
    } else {
      nextChange = c.position;
      break;
    }
  }
  return found;
}

const Rdwg_Paragraph* paragraphAt(int paragraph) {
  if (paragraph < 0 || paragraph >= static_cast<int>(Rdwg_Layout.paragraphs.size())) return nullptr;
  return &Rdwg_Layout.paragraphs[static_cast<std::size_t>(paragraph)];
}

}  // namespace

int rdwg_layout_font(const std::string& style, const std::string& font, const std::string& face) {
  std::vector<Rdwg_Layout_Font>& fonts = Rdwg_Layout.fonts;
  const std::string base = baseName(font);
  for (std::size_t i = 0; i < fonts.size(); ++i)
    if (yv::sameIgnoringCase(fonts[i].style, style) && yv::sameIgnoringCase(fonts[i].font, base) &&
        yv::sameIgnoringCase(fonts[i].face, face))
      return static_cast<int>(i);
  Rdwg_Layout_Font entry;
  entry.rightToLeft = rdwg_right_to_left(font);
  entry.greek = rdwg_is_greek(style, font);
  entry.builtin = rdwg_builtin_font(font);
  entry.style = style;
  entry.font = base;
  entry.face = face;
  fonts.push_back(entry);
  return static_cast<int>(fonts.size()) - 1;
}

int rdwg_font_at(int paragraph, int position, int& nextChange) {
  nextChange = yv::mtext::kNoChange;
  const Rdwg_Paragraph* p = paragraphAt(paragraph);
  if (!p) return 0;
  const Rdwg_Font_Change* c = changeAt(p->fonts, position, nextChange);
  const int font = c ? c->font : 0;
  yv::mtext::loadFont(font);
  return font;
}

double rdwg_height_at(int paragraph, int position, int& nextChange) {
  nextChange = yv::mtext::kNoChange;
  const Rdwg_Paragraph* p = paragraphAt(paragraph);
  if (!p) return Rdwg_Layout.height;
  const Rdwg_Height_Change* c = changeAt(p->heights, position, nextChange);
  return c ? c->height : Rdwg_Layout.height;
}

namespace yv::mtext {

void loadFont(int font) {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  if (font < 0 || font >= static_cast<int>(l.fonts.size()) || font == l.lastLoadedFont) return;
  const Rdwg_Layout_Font& f = l.fonts[static_cast<std::size_t>(font)];
  std::string mapped = f.font, face = f.face;
  rdwg_map_font(f.style, mapped, 1, face);
  Rdwg_Text_State.style = f.style;
  Rdwg_Text_State.font = mapped;
  Rdwg_Text_State.face = face;
  l.lastLoadedFont = font;
}

}  // namespace yv::mtext
