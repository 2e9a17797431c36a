/*
 * Turns the engine's blank-padded texts into null-terminated strings and hands them to the setters
 * of the two status lines. Coordinates lose inner blanks too, while the other texts lose just
 * their padding. The converted strings are temporaries that live until the called setter returns.
 */
#include "gui/status_field_bridges.h"

#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "gui/status_line1.h"
#include "gui/status_panes.h"

namespace {
// The field's used part: the blanks that pad it are not shown.
std::string used(std::string_view text) { return yv::usedText(text); }

std::string withoutBlanks(std::string_view text) {
  std::string out(text);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}
}  // namespace

void yvSetCoordinates2(std::string_view x, std::string_view y) {
  guiSetCoordinateFields(withoutBlanks(x).c_str(), withoutBlanks(y).c_str(), nullptr);
}

void yvSetCoordinates3(std::string_view x, std::string_view y, std::string_view z) {
  guiSetCoordinateFields(withoutBlanks(x).c_str(), withoutBlanks(y).c_str(),
                         withoutBlanks(z).c_str());
}

void yvSelectPenByName(std::string_view text) {
  // For an all-blank text the search gives npos, which substr would answer with an exception; the
  // minimum turns it into the text's length, so the name becomes empty.
  const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
  guiSelectPenByName(used(text.substr(first)).c_str());
}

void yvSetUnitField(std::string_view text) { guiSetUnitField(used(text).c_str()); }
void yvSetStatusField20(std::string_view text) { guiSetStatusField20(used(text).c_str()); }
void yvSetStatusMessage(std::string_view text) { guiSetStatusMessage(used(text).c_str()); }
void yvSetStatusField15(std::string_view text) { guiSetStatusField15(used(text).c_str()); }

void yvSelectLayerIndex(int& n) { guiSelectLayerIndex(n); }
