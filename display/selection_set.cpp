/*
 * Works on the shared list of entity words in Selection_List: it redraws what is listed, appends
 * to it, shifts its points and symbols, and looks after the named groups whose count sits in the
 * same record. A word's sign and band tell its class, and taking off the band's base gives the
 * entity number, so the redraw and the move both decode a word before they call the routines of
 * its class. The group searches read stored names through Group_Name_Or_Blank and compare them
 * with the padding blanks trimmed.
 */
#include "display/selection_set.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "attributes/attribute_values.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/groups.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"
#include "console/output_areas.h"

using namespace yv::selection_set;

namespace {

constexpr int kOperationMode = -1;  // drawn in pen 1
constexpr int kOwnColour = 0;
constexpr int kDrawingArea = 1;
constexpr int kCrossMarker = 0;
// Symbol placement: the direction and the plane angles kept, not redrawn.
constexpr int kKeepAndQuiet = -9999;
constexpr double kKeepAngles = -1e19;

// The tests run in rising order of the bases, so each branch needs only its upper limit: 40000007
// is above kCurveBase but not above kCircleBase, hence curve 7. A word equal to a base falls in
// the band below it. Reordering the branches would send words to the wrong class.
void redrawWord(int w, int mode, int operation) {
  const bool op = operation != 0;
  const bool all = mode != kLinesCurvesCircles;
  if (w < 0) {
    if (Pen_State.pointMarkers != 0 && all) Mark_Point_By_Number(-w, op ? 1 : 2, kCrossMarker);
  } else if (w <= kCurveBase) {
    op ? Line_Operation(w, kOperationMode) : Redraw_Line(w);
  } else if (w <= kCircleBase) {
    op ? Curve_Operation(w - kCurveBase, kOperationMode) : Redraw_Curve(w - kCurveBase, kOwnColour);
  } else if (w <= kSymbolBase) {
    op ? Circle_Operation(w - kCircleBase, kOperationMode) : Redraw_Circle(w - kCircleBase, 0);
  } else if (!all) {
    // In mode kLinesCurvesCircles symbols, planes and dimensions stop here; points were held back
    // by the same flag in the first branch.
    return;
  } else if (w <= kPlaneBase) {
    // A symbol gets pen 1 by setting the colour before its ordinary draw, where a line or plane
    // passes the mode to its operation routine. Redraw_Selection_Set sets colour 0 once the list
    // is done.
    if (op) Set_Pen_Colour(1);
    Draw_Symbol_Entity(w - kSymbolBase, kOwnColour);
  } else if (w <= kDimensionBase) {
    int status = 0;
    op ? Plane_Operation(w - kPlaneBase, kOperationMode)
       : Draw_Plane_Entity(w - kPlaneBase, kOwnColour, status);
  } else {
    op ? Dimension_Operation(w - kDimensionBase, kOperationMode)
       : Redraw_Dimension(w - kDimensionBase, kOwnColour);
  }
}

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  // A blank or empty name becomes an empty string; past this point the search from the end must
  // find a character.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Two names are the same group name as the attribute keeps them: digits by
// their value, other names as they are written.
bool sameName(const std::string& a, const std::string& b) {
  if (allDigits(a) && allDigits(b)) {
    // Leading zeros are dropped and the rest compared as text, so a long digit string cannot
    // overflow a number: "007" equals "7", and "000" becomes "0".
    const auto value = [](const std::string& s) {
      const auto nz = s.find_first_not_of('0');
      return nz == std::string::npos ? std::string("0") : s.substr(nz);
    };
    return value(a) == value(b);
  }
  return a == b;
}

}  // namespace

void Redraw_Selection_Set(int mode, int operation) {
  for (int i = 0; i < Selection_List.count; ++i)
    redrawWord(Selection_List.words[i], mode, operation);
  Select_Output_Area(kDrawingArea);
  Set_Pen_Colour(0);
}

void Add_To_Selection_List(int word) {
  int* const w = Selection_List.words;
  // Clamped before it bounds the search and the append: a negative count acts as an empty list, an
  // oversized one as a full list.
  const int count = std::clamp(Selection_List.count, 0, yv::selection::kGroupMax);
  // Tested before the full-list check, so a word already listed in a full list returns without the
  // message.
  if (std::find(w, w + count, word) != w + count) return;
  if (count >= yv::selection::kGroupMax) {
    Prompt_Message_Int(kListFullMessage, yv::selection::kGroupMax);
    return;
  }
  w[count] = word;
  Selection_List.count = count + 1;
}

void Move_Selected_Points_And_Symbols(double dx, double dy, double dz) {
  for (int i = 0; i < Selection_List.count; ++i) {
    const int w = Selection_List.words[i];
    if (w < 0) {
      double x = 0, y = 0, z = 0;
      // A point record takes absolute coordinates, so the present place is read first and the
      // shift added; a symbol is given the shift itself. Words of the other classes are passed
      // over.
      Get_Point_Xyz(-w, x, y, z);
      Move_Point_Record(x + dx, y + dy, z + dz, -w);
    } else if (w > kSymbolBase && w <= kPlaneBase) {
      // The placement records the symbol's old place in the journal first.
      Set_Symbol_Placement(-(w - kSymbolBase), dx, dy, dz, kKeepAndQuiet, 0, kKeepAngles, 0, 0);
    }
  }
}

void Group_Name_Or_Blank(int n, std::string& name) {
  if (n < 1 || n > Selection_List.groupNames) {
    name.assign(kGroupNameChars, ' ');
    return;
  }
  name.assign(kGroupNameChars, ' ');
  Get_Group_Name(name, n);
}

void Find_Or_Add_Group(const std::string& name, int& number, int kind, int entity) {
  const std::string wanted = trimmed(name);
  number = 0;
  std::string stored;
  for (int n = 1; n <= Selection_List.groupNames && number == 0; ++n) {
    Group_Name_Or_Blank(n, stored);
    if (trimmed(stored) == wanted) number = n;
  }
  // Without a match the count grows first and gives the new number: with 3 groups stored, the new
  // one is 4. The name is stored as passed in, not trimmed.
  if (number == 0) {
    number = ++Selection_List.groupNames;
    Put_Group_Name(number, name);
  }
  if (entity <= 0) return;
  const bool point = kind == yv::kPointClass, symbol = kind == yv::kSymbolClass;
  if (!point && !symbol) return;
  // The group must be loaded before the minimum and maximum are taken, since they widen the range
  // in the current record, and put back afterwards. A point range of 5 to 9 becomes 5 to 12 with
  // entity 12 and stays as it is with entity 7.
  Load_Group(number);
  std::int32_t* w = Current.group.rec.w;
  const int low = point ? yv::group::kLowPoint : yv::group::kLowSymbol;
  const int high = point ? yv::group::kHighPoint : yv::group::kHighSymbol;
  w[low] = std::min<int>(w[low], entity);
  w[high] = std::max<int>(w[high], entity);
  Put_Group(number);
}

int Group_Of_Entity(int cls, int n) {
  const std::string held = trimmed(yv::attributeText(kGroupAttribute, n, cls));
  // An entity without a group name ends here; otherwise its empty text would match the first
  // stored name that is blank.
  if (held.empty()) return 0;
  std::string stored;
  for (int g = 1; g <= Selection_List.groupNames; ++g) {
    Group_Name_Or_Blank(g, stored);
    if (sameName(trimmed(stored), held)) return g;
  }
  return 0;
}
