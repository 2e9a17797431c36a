// The status fields of the main window: scale, unit, pen, symbol file,
// drawing file, attribute name and layer, for the drawing area or for each
// viewport that is on.
#include <algorithm>
#include <cctype>
#include <array>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/directories.h"
#include "console/conversions.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/status_line.h"
#include "console/text_utils.h"
#include "database/layers.h"
#include "database/text_shortening.h"
#include "display/viewport_layout.h"
#include "files/drawing_names.h"
#include "graphics/pen_state.h"
#include "graphics/text_bridges.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_services.h"

namespace {
using namespace yv::status_line;

// The last composed texts, indexed directly by output area number, so slot 15 is the highest. They
// are built on first use and keep their contents between updates.
std::array<std::string, kLastArea + 1>& texts() {
  static std::array<std::string, kLastArea + 1> t;
  return t;
}

// Cuts blanks and NULs from the end only; text made up of nothing else gives an empty string. The
// explicit length 2 keeps the NUL in the search set, where a plain literal would stop before it.
std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// An empty head never matches. Otherwise a blank work or alternate folder would match every name
// and put its sign in front.
bool startsWithNoCase(const std::string& text, const std::string& head) {
  if (head.empty() || text.size() < head.size()) return false;
  return std::equal(head.begin(), head.end(), text.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  });
}

// A path without its drive or star prefix: from after its last ":" or "*".
std::string afterPrefix(const std::string& path) {
  const std::size_t cut = path.find_last_of(":*");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The case of the extension does not matter: "bolt.sym" gives "bolt", while "bolt.txt" stays
// whole.
std::string withoutSymExtension(const std::string& name) {
  if (name.size() >= 4 && startsWithNoCase(name.substr(name.size() - 4), ".SYM"))
    return name.substr(0, name.size() - 4);
  return name;
}

// Output areas whose status is rewritten: the drawing area alone with fewer
// than two viewports, else the window of every viewport that is on.
std::vector<int> statusAreas() {
  // With two or more viewports the drawing area itself is left out. If viewports 1 and 3 are on,
  // the result is areas 12 and 14.
  if (Viewport_Layout.count < 2) return {kDrawingArea};
  std::vector<int> areas;
  for (int v = 1; v <= std::min(Viewport_Layout.count, kViewports); ++v) {
    if (Viewport_Layout.onFlags[v] > 0) areas.push_back(kViewportAreaBase + v);
  }
  return areas;
}
}  // namespace

namespace yv {
std::string drawingFileFieldText() {
  return drawingFieldText(Current_Drawing_Names.fileName.view(),
                          Current_Drawing_Names.nameInStore.view());
}

// Builds the field in a fixed order: prefix and extension off, folder replaced by its sign, stored
// name added, then the whole shortened if needed.
std::string drawingFieldText(std::string_view fileText, std::string_view nameText) {
  const std::string file = trimmed(fileText);
  if (file.empty()) return std::string();
  std::string name = afterPrefix(file);
  const std::size_t dot = name.find_last_of('.');
  // The extension goes before the stored name is added, so a dot in that name is kept.
  if (dot != std::string::npos) name.erase(dot);
  const std::string work = afterPrefix(trimmed(yv::workDir()));
  const std::string alternate = afterPrefix(trimmed(alternateDir()));
  // The folders lost their prefixes too, so both sides compare alike. With work folder "C:\JOBS\",
  // the file "c:\jobs\plan.drw" has become "\jobs\plan" and now gives "*plan". The work folder is
  // tried first, and at most one sign is set.
  if (startsWithNoCase(name, work))
    name = "*" + name.substr(work.size());
  else if (startsWithNoCase(name, alternate))
    name = "_" + name.substr(alternate.size());
  const std::string inFile = trimmed(nameText);
  if (!inFile.empty()) name += "|" + inFile;
  // The limit covers the sign, the bar and the stored name together; exactly 128 characters still
  // pass unshortened.
  if (static_cast<int>(name.size()) > kFileFieldChars) {
    std::string shortened;
    Shorten_Path(name, static_cast<int>(name.size()), shortened, kFileFieldChars);
    name = trimmed(shortened);
  }
  return name;
}

// An area outside 0 to 15 gives an empty string, as does one that no update has reached yet.
std::string statusText(int area) {
  return area >= 0 && area <= kLastArea ? texts()[static_cast<std::size_t>(area)] : std::string();
}
}  // namespace yv

void Update_Status_Line() {
  // At a nonzero reference symbol level nothing is rewritten, and the stored texts stay as they
  // were.
  if (Refsym_Level() != 0) return;
  const std::string unitName = yv::unitName(yv::currentUnit());
  // The loop selects each area in turn, so the caller's area is remembered here and selected again
  // at the end.
  const int before = Get_Output_Area();
  for (const int area : statusAreas()) {
    Select_Output_Area(area);
    Restore_Attributes();
    // Read after the area is selected and its attributes restored, and so read anew for each area.
    const int pen = Pen_State.currentPen;
    // The scale shown counts in the current unit: a drawing scale of 5 and a unit factor of 10
    // give 50.
    const std::string scale = yv::realText(yv::drawingScale() * yv::unitFactor(yv::currentUnit()));
    std::string text = "Scale 1:" + scale;
    // Only area 12 pads the pen to two places, so pen 3 becomes " 3". The drawing area shows the
    // unit and an unpadded pen; areas 13 to 15 have neither in their text.
    if (area == kFirstViewportArea)
      text += "; Pen " + yv::formatI(pen, 2);
    else if (area < kFirstViewportArea)
      text += "; " + trimmed(unitName) + "; Pen " + std::to_string(pen);
    status_scale_text(scale);
    toolbar_pen_number(pen);
    status_field35_text(unitName);
    // The symbol and drawing file fields are written for the drawing area or the first viewport,
    // not again for areas 13 to 15.
    if (area <= kFirstViewportArea) {
      const std::string symbols = trimmed(Symbol_File_Names.current.view());
      text += "; " + symbols;
      status_field20_text(withoutSymExtension(symbols));
      status_field10_text(yv::drawingFileFieldText());
    }
    const std::string attribute = trimmed(Session_Flags.attributeName.view());
    // A blank attribute name leaves out its separator as well, so the text has no empty part
    // there.
    if (!attribute.empty()) text += "; " + attribute;
    const std::string layer = trimmed(Layer_Table.currentName.view());
    text += "; " + layer;
    status_layer_text(layer);
    toolbar_layer_index();
    texts()[static_cast<std::size_t>(area)] = text;
  }
  Select_Output_Area(before);
}
