/*
 * Finds a text style in Rdwg_Text_Styles by name or by handle and hands out its font, face, width
 * factor and oblique angle. The lookups by name share one linear search that ignores case, so of
 * two names differing only in case the earlier entry wins. They part ways on a missing name: -1,
 * index 0, neutral values, or outputs left as they were.
 */
#include "base/text_case.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/reader_small_services.h"

// Looking styles up in the table read from the drawing.
namespace {

const Rdwg_Text_Style* styleNamed(const std::string& name) {
  const int i = rdwg_find_text_style(name);
  // Points into the vector itself, so it must not be kept across a change of the table.
  return i < 0 ? nullptr : &Rdwg_Text_Styles.styles[static_cast<std::size_t>(i)];
}

}  // namespace

int rdwg_find_text_style(const std::string& name) {
  const auto& styles = Rdwg_Text_Styles.styles;
  for (std::size_t i = 0; i < styles.size(); ++i)
    if (yv::sameIgnoringCase(styles[i].name, name)) return static_cast<int>(i);
  return -1;
}

int rdwg_text_style_index(const std::string& name) {
  const int i = rdwg_find_text_style(name);
  // Index 0 also comes back for an empty table, so it does not prove that an entry exists.
  return i < 0 ? 0 : i;
}

int rdwg_style_by_handle(adHandle handle, std::string& name, std::string& font, std::string& face) {
  const auto& styles = Rdwg_Text_Styles.styles;
  if (styles.empty()) return -1;
  // Handle 0 or an unknown handle falls back to the first style; only an empty table gives -1 and
  // leaves the outputs alone.
  std::size_t at = 0;
  for (std::size_t i = 0; handle != 0 && i < styles.size(); ++i) {
    if (styles[i].handle == handle) {
      at = i;
      break;
    }
  }
  name = styles[at].name;
  font = styles[at].font;
  face = styles[at].face;
  return static_cast<int>(at);
}

void rdwg_style_width(const std::string& name) {
  if (const Rdwg_Text_Style* s = styleNamed(name)) Rdwg_Text_State.widthFactor = s->widthFactor;
}

void rdwg_style_shape(const std::string& name, double& oblique, double& width) {
  const Rdwg_Text_Style* s = styleNamed(name);
  oblique = s ? s->oblique : 0.0;
  width = s ? s->widthFactor : 1.0;
}

double rdwg_style_oblique(const std::string& name) {
  const Rdwg_Text_Style* s = styleNamed(name);
  return s ? s->oblique : 0.0;
}

void rdwg_style_font(const std::string& style, std::string& font, std::string& face) {
  const Rdwg_Text_Style* s = styleNamed(style);
  if (!s) return;
  font = s->font;
  if (rdwg_direct_ttf() != 0 && !s->face.empty()) face = s->face;
}
