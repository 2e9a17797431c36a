// Set > 3D Drawing Mode Options...: nine words of the 3D drawing in one
// option dialog. OK stores them and has the 3D facets made again; a new
// drawing mode also releases the held drawings and redraws the picture.
#include <array>
#include <cmath>
#include <string>

#include "attributes/session_flags.h"
#include "attributes/tools_operations.h"
#include "console/option_lists.h"
#include "database/held_drawings.h"
#include "display/entity_drawing.h"
#include "solids/compound_kind.h"
#include "solids/facet_cache.h"

namespace {

constexpr int kItems = 9, kTitle = 2140;
constexpr int kCheck = 1, kWhole = 2;
constexpr const char* kAnswers = "YNYNYNYNYNYNYNYNYN";  // two characters an item
constexpr double kWide = 1e6;

const int kKinds[kItems] = {kWhole, kCheck, kCheck, kWhole, kWhole, kWhole, kWhole, kCheck, kCheck};
const int kPrompts[kItems] = {0, 2211, 2212, 2213, 2214, 2215, 2216, 2217, 2218};

// The words the items edit, in item order; item 9 is stored rounded, the
// others truncated.
std::array<int*, kItems> itemWords() {
  Session_Flags_Record& s = Session_Flags;
  Compound_Kind_Pending_Record& c = Compound_Kind_Pending;
  return {&s.drawingMode,     &s.threeDOption2,  &s.threeDOption3, &c.kind,         &c.segmentCount,
          &c.sphereRingCount, &c.torusRingCount, &s.threeDSwitch,  &s.threeDOption9};
}

}  // namespace

bool Drawing_3D_Options() {
  const std::array<int*, kItems> words = itemWords();
  int kinds[kItems], prompts[kItems];
  double values[kItems], ranges[2 * kItems];
  std::string texts[kItems];
  for (int i = 0; i < kItems; ++i) {
    kinds[i] = kKinds[i];
    prompts[i] = kPrompts[i];
    values[i] = *words[i];
    texts[i] = std::string(kAnswers + 2 * i, 2);
    ranges[2 * i] = -kWide;
    ranges[2 * i + 1] = kWide;
  }
  values[7] = Session_Flags.threeDSwitch != 0 ? 1 : 0;
  int result = 0;
  Option_Dialog(kTitle, kItems, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return false;
  const int modeBefore = Session_Flags.drawingMode;
  for (int i = 0; i < kItems - 1; ++i) *words[i] = static_cast<int>(values[i]);
  *words[kItems - 1] = static_cast<int>(std::lround(values[kItems - 1]));
  Mark_3D_Facets_Stale();
  Reset_3D_Facet_Cache();
  if (Session_Flags.drawingMode != modeBefore) {
    Release_Held_Drawing(0);
    Redraw_Picture();
  }
  return true;
}
