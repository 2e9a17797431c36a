// The pure parts of the link-symbol definition: the option value of the
// dialog's fields, the keywords, the increment-appear prefix and the layer
// lists.
#include <cmath>
#include <cstdio>
#include <string>

#include "attributes/link_symbol_definition.h"

namespace yv::link_definition {

Link_Option optionOfFields(double a, double b, double c) {
  const auto whole = [](double v) { return static_cast<int>(std::lround(std::fabs(v))); };
  const int A = whole(a), B = whole(b), C = whole(c);
  // 1 or less no transition of its own, 2 the random motion, 3 explicitly
  // none (a motion above 34), above that the motions from 2.
  const int motion = B <= 1 ? 0 : B == 2 ? 1 : B == 3 ? 63 : B - 2;
  const int speed = C - 1;
  Link_Option o;
  o.effect = speed * 64 + motion;
  o.value = A + 100 * o.effect;
  return o;
}

std::string keywordOf(int action) {
  struct Row {
    int action;
    const char* keyword;
  };
  static constexpr Row kKeywords[] = {
      {kGoBack, "GO_BACK1"},
      {kZoom, "GO_ZOOM_SYM_BITMAP"},
      {kZoomOnly, "GO_ZOOM_SYM_BITMAP_ONLY"},
      {kRefsym, "GO_REFSYM"},
      {kToggleLayers, "TOGGLE_LAYERS:-"},
      {kHeaderPage, "GO_HEADERPAGE"},
      {kHeaderLastView, "GO_HEADERPAGE_LASTVIEW"},
      {kHomePage, "GO_HOMEPAGE"},
      {kToggleTransition, "TOGGLE_TRANSITION"},
      {kToggleSound, "TOGGLE_SOUNDPLAY"},
  };
  for (const Row& r : kKeywords)
    if (r.action == action) return r.keyword;
  return {};
}

std::string incrementAppearPrefix(int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return std::string("INCREMENT_APPEAR;APPEAR") + digits + ";";
}

bool addLayerName(std::string& list, const std::string& name, std::size_t limit) {
  const std::size_t end = name.find_last_not_of(' ');
  const std::size_t start = name.find_first_not_of(' ');
  if (end == std::string::npos) return true;
  const std::string n = name.substr(start, end - start + 1);
  // Repeats are skipped.
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t semi = list.find(';', from);
    const std::string item = list.substr(from, semi == std::string::npos ? semi : semi - from);
    if (item == n) return true;
    if (semi == std::string::npos) break;
    from = semi + 1;
  }
  const std::size_t grown = list.size() + (list.empty() ? 0 : 1) + n.size();
  if (grown > limit) return false;
  if (!list.empty()) list += ';';
  list += n;
  return true;
}

}  // namespace yv::link_definition
