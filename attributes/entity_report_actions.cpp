// The end of every entity report: the flag and tag lines, the entity's
// attributes, the markers of its points and the choice under the report
// (delete, move once, copy until the copy is ended, or edit a symbol's
// text).
#include <array>

#include "attributes/attribute_control_file.h"
#include "attributes/entity_report_frame.h"
#include "commands/move_copy.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"
#include "graphics/point_markers.h"
#include "links/hot_link_mode.h"
#include "symbols/text_editing.h"

#include "attributes/report_lines.h"

namespace {
namespace E = yv::entity_report;

constexpr int kFlagMessage = 1691;
constexpr int kMarkerMode = 2;  // exclusive-or: a second marking removes the marker
constexpr int kDeleteMode = 2;
constexpr int kDelete = 1, kMove = 2, kEdit = 4;
constexpr int kCopyOperation = 2, kCopyEnded = 3;

// By entity class (2 line .. 7 dimension): the tag line's word, the entity
// word base of the move and copy, the deleting operation.
struct Kind_Entry {
  const char* tagText;
  int wordBase;
  void (*operation)(int n, int mode);
};
constexpr std::array<Kind_Entry, 8> kKinds = {{
    {"", 0, nullptr},
    {"", 0, nullptr},
    {"Line Tagged for Display", 0, Line_Operation},
    {"Curve Tagged for Display", 40000000, Curve_Operation},
    {"Circle Tagged for Display", 50000000, Circle_Operation},
    {"Symbol Tagged for Display", 60000000, Symbol_Operation},
    {"Surface Tagged for Display", 70000000, Plane_Operation},
    {"Dimension Tagged for Display", 80000000, Dimension_Operation},
}};

const Kind_Entry* kindOf(int cls) {
  if (cls < E::kLine || cls > E::kDimension) return nullptr;
  return &kKinds[static_cast<std::size_t>(cls)];
}

void drawMarkers(std::span<const E::Marker> markers) {
  for (const E::Marker& m : markers) Mark_Point(m.x, m.y, m.z, kMarkerMode, m.kind);
  if (!markers.empty()) Show_Offscreen_Image(0);
}

// Move (once) or copy (again and again until the copy is ended) from the
// report; the move and copy command takes its base from the pick.
void moveOrCopy(int cls, int n, int operation, const Kind_Entry& kind) {
  int status = 0;
  do {
    Current.reportFollowUp = 1;
    if (cls == E::kLine) Rubber_Band_Off();
    int g = operation, mode = 1, option = 1, word = kind.wordBase + n;
    Move_Copy_Command(g, mode, option, word);
    status = mode;
  } while (operation == kCopyOperation && status < kCopyEnded);
  Current.reportFollowUp = 0;
  Set_Pick_Prompt(1);
}
}  // namespace

namespace yv::entity_report {

void flagLine(int layerWord, bool force) {
  if (force || (static_cast<unsigned>(layerWord) >> layer_word::kBit31) != 0)
    Show_Message_Indented(kFlagMessage);
}

void tagAndAttributes(int cls, int n, int layerWord) {
  const Kind_Entry* kind = kindOf(cls);
  if (kind != nullptr && (layerWord & layer_word::kFlagValue) != 0)
    report::put("(1x,a)", {kind->tagText});
  int flag = 0;
  List_Entity_NGA(cls, n, flag);
}

void markPoints(std::span<const Marker> markers) { drawMarkers(markers); }

int chooseAction(int cls, int n, int layer, int buttonSet, std::span<const Marker> markers) {
  int b = 0;
  if (Layer_Is_Locked(layer) != 0) {
    Message_Window(1);
  } else {
    Show_Messages_With_Actions(b, buttonSet);
  }
  const Kind_Entry* kind = kindOf(cls);
  if (kind == nullptr) return b;
  if (b == kDelete) {
    Journal_Step(0);
    kind->operation(n, kDeleteMode);
    Redraw_Picture();
    return b;
  }
  // Closed without a button: the markers come off again.
  if (b < kDelete) {
    drawMarkers(markers);
    return b;
  }
  if (cls == kSymbol && b == kEdit) {
    int status = 0;
    Edit_Symbol_Text(n, status);
    return b;
  }
  if (b == kMove || b == kMove + 1) moveOrCopy(cls, n, b - 1, *kind);
  return b;
}

}  // namespace yv::entity_report
