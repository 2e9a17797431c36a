/*
 * Gives an imported width a line type of its own: the key's line type becomes the shared current
 * record, is stretched by the width, renamed and stored under a new number. The name's suffix
 * travels through text slot 1, so it has to be set just before the copy is made. Codes already
 * made are remembered until the import frees them or the engine resets.
 */
#include "exchange/dxf_scaled_line_type.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "exchange/import_slots.h"
#include "graphics/line_type_table.h"

namespace {

constexpr std::size_t kSuffixChars = 10;
constexpr double kSameWidth = 0.1;

struct Width_Style {
  int key = 0;
  double width = 0;
  int code = 0;
};
struct Width_Styles {
  std::vector<Width_Style> styles;
};
Width_Styles g_widths;
YV_ENGINE_RESET_HOOK([] { g_widths = {}; });

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

void Dxf_Scaled_Line_Type(int type, double scale, int& result) {
  namespace lt = yv::line_type;
  result = 0;
  if (type < 0 || type >= lt::kMaxTypes) return;
  Select_Line_Type(type);
  const std::string suffix = yv::import_slots::slotText(1).substr(0, kSuffixChars);
  const std::string name = trimmed(Line_Type_Table.current.name()) + suffix;
  // The elements are fractions of the pattern: scaling its length scales
  // every dash and gap. The texts' offsets along and across the line are
  // lengths of their own.
  Line_Type_Record& r = Line_Type_Table.current;
  r.setReal8(lt::kPatternLength, r.patternLength() * scale);
  if (!r.composite()) {
    for (int i = 0; i < lt::kElementSlots; ++i) {
      for (const int table : {lt::kTextAlong, lt::kTextAcross})
        r.setReal4(table + 4 * i, static_cast<float>(r.real4(table + 4 * i) * scale));
    }
  }
  Line_Type_Table.currentName.set(name.substr(0, lt::kNameChars));
  int n = lt::kMaxTypes;
  Allocate_Line_Type(n, lt::kStoreCurrent);
  result = n;
}

int rdwg_width_style(int key, double width) {
  // A width is compared with the one its style was made for: after 2.00, a width of 2.08 reuses
  // that code, while 2.15 is 0.15 away and gets a new line type.
  for (const Width_Style& s : g_widths.styles)
    if (s.key == key && std::fabs(s.width - width) <= kSameWidth) return s.code;
  // Width 2.5 gives x2.500, within the ten characters that are kept.
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "x%.3f", width);
  yv::import_slots::setSlotText(1, suffix);
  int code = 0;
  Dxf_Scaled_Line_Type(key, width, code);
  g_widths.styles.push_back({key, width, code});
  return code;
}

void rdwg_free_width_styles() { g_widths = {}; }
