// Which line types the drawing uses, the purge of the unused ones, the
// defaults a line type brings along, the components of composite types and
// the fonts of line-type texts.
#include <algorithm>
#include <cstdio>
#include <string>

#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/attribute_words.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"
#include "gui/four_button_question.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::line_type;
Line_Type_Table_Record& T = Line_Type_Table;

// The layer word of entity n of a record store, -1 while the entity is free
// (its key word below the free bound).
template <typename R>
int layerWordOf(Store_Handle& store, int n, int at, int key, int freeBelow) {
  R r{};
  Get_Store_Record(store, n, r.w);
  return r.w[key] < freeBelow ? -1 : r.w[at];
}

// Curves and planes are free while their style word is below -9997; circles,
// symbols and dimensions while their first word (centre, code, point) is 0.
constexpr int kFreeStyleBelow = -9997;

// A freeBelow of 0 changes the test from "below the bound" to "equal to 0", so a negative key word
// still means an existing entity there. With the bound -9997, a key of -9998 is free and -9997 is
// not.
template <typename R>
void forEachInClass(int cls, Store_Handle& store, int at, int key, int freeBelow, bool lineTypes,
                    auto& f) {
  for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
    R r{};
    Get_Store_Record(store, n, r.w);
    const bool isFree = freeBelow == 0 ? r.w[key] == 0 : r.w[key] < freeBelow;
    if (!isFree) f(r.w[at], lineTypes);
  }
}

// Calls f(layer word, whether its line type counts) for every entity that
// exists; the line types of dimensions do not count.
template <typename F>
void forEachEntityLayerWord(F f) {
  // Lines keep their layer word apart from their points, as the second word of a pair in the
  // attribute store, and are free while their first point number is 0.
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    std::int32_t pair[2] = {};
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    f(pair[1], true);
  }
  using namespace yv;
  forEachInClass<Curve_Record>(kCurveClass, Stores.curves, curve::kLayer, curve::kStyle,
                               kFreeStyleBelow, true, f);
  forEachInClass<Circle_Record>(kCircleClass, Stores.circles, circle::kLayer, circle::kCentre, 0,
                                true, f);
  forEachInClass<Symbol_Record>(kSymbolClass, Stores.symbols, symbol::kLayer, symbol::kCode, 0,
                                true, f);
  forEachInClass<Plane_Record>(kPlaneClass, Stores.planes, plane::kLayer, plane::kStyle,
                               kFreeStyleBelow, true, f);
  // Dimensions pass false, so f still receives their layer word and can flag the layer, but leaves
  // the line type alone.
  forEachInClass<Dimension_Record>(kDimensionClass, Stores.dimensions, dimension::kLayer,
                                   dimension::kFirstPoint, 0, false, f);
}

// The entry of the symbol file table holding the name, 0 when none does.
int symbolFileEntry(const std::string& name) {
  // Table names are compared as 256-character fields with the short form of the name, so the name
  // has to go through the same shortening and blank padding before it can match.
  std::string shortName(256, ' ');
  Short_Symbol_File_Name(shortName, name);
  // Entries count from 1. The second bound keeps the loop inside the table even if the count were
  // larger than its capacity.
  for (int i = 1; i <= Symbol_File_Table.count && i <= yv::names::kMaxSymbolFiles; ++i)
    if (yv::fixedField(Symbol_File_Table.names[i], 256) == shortName) return i;
  return 0;
}

}  // namespace

// Works in three steps that depend on their order: old marks are cleared, entities mark their
// layers and line types, and then the marks spread to components. The usage marks stay in the
// table afterwards, and Purge_Line_Type relies on them.
void Count_Used_Line_Types(int& userTypes, int& used, int& layersUsed) {
  int count = 0;
  Line_Type_Count(count);
  userTypes = 0;
  used = 0;
  for (int i = kFirstUser; i < count; ++i) {
    if (T.inUse[i] == 0) continue;
    ++userTypes;
    // A type marked as read in counts as used without any entity and keeps its mark; every other
    // mark is cleared, so that a type whose last entity has gone becomes unused again.
    if (T.usage[i] == kReadIn)
      ++used;
    else
      T.usage[i] = kUnused;
  }
  // The layers are flagged also while only the built-in types exist.
  const int top = std::min(Layer_Table.count, yv::layer::kMaxLayers);
  std::fill(std::begin(Layer_Table.used), std::end(Layer_Table.used), 0);
  forEachEntityLayerWord([&](int layerWord, bool lineTypes) {
    const int layer = Layer_Of_Word(layerWord);
    if (layer >= 1 && layer <= yv::layer::kMaxLayers) Layer_Table.used[layer] = 1;
    const int t = Attribute_Line_Type(layerWord);
    // The first entity raises the mark to kUsed, so further entities with the same type do not
    // count it again. Built-in types and numbers outside the table are passed over.
    if (lineTypes && t >= kFirstUser && t < count && T.inUse[t] != 0 && T.usage[t] < kUsed) {
      T.usage[t] = kUsed;
      ++used;
    }
  });
  layersUsed = 0;
  for (int l = 1; l <= top; ++l) layersUsed += Layer_Table.used[l] != 0 ? 1 : 0;
  // When no layer up to the table's count is flagged, as in an empty drawing, the current layer is
  // taken as used and the result is 1, never 0.
  if (layersUsed == 0) {
    const int current = Layer_Table.current;
    if (current >= 1 && current <= yv::layer::kMaxLayers) Layer_Table.used[current] = 1;
    layersUsed = 1;
  }
  // Has to follow the entity pass, whose marks it spreads; used then includes types reached only
  // through other types.
  if (userTypes > 0) used += Mark_Component_Line_Types();
}

// Gives each component at least the usage mark of the type that holds it and returns how many were
// unused before. Say a used type A holds B, and B holds C: if B's number lies below A's, the first
// pass marks B and only the second marks C.
int Mark_Component_Line_Types() {
  int count = 0, added = 0;
  Line_Type_Count(count);
  // Until nothing changes, so that components of components are marked too.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = kFirstUser; i < count; ++i) {
      if (T.inUse[i] == 0 || T.usage[i] == kUnused) continue;
      const Line_Type_Record r = yv::storedLineType(i);
      const int m = std::min(r.componentCount(), kMaxComponents);
      for (int k = 1; k <= m; ++k) {
        const int c = r.component(k);
        // A mark is only ever raised, so the passes come to an end even if types hold each other
        // in a circle.
        if (c < kFirstUser || c >= count || T.inUse[c] == 0 || T.usage[c] >= T.usage[i]) continue;
        // A component that already had a mark is raised without being counted, since the caller
        // has it in its total.
        if (T.usage[c] == kUnused) ++added;
        T.usage[c] = T.usage[i];
        changed = true;
      }
    }
  }
  return added;
}

// Deletes line type n if its usage mark is kUnused, so Count_Used_Line_Types must have run before.
// A result of -1 tells the caller to stop; 0 and 1 both mean go on. The parameter ask is also an
// output: it drops to 0 once the user chooses to delete all.
int Purge_Line_Type(int n, int& ask) {
  int count = 0;
  Line_Type_Count(count);
  // The type whose number is in Pen_State.colourCode is kept even when no entity has it, because
  // it is the one currently set.
  if (n < kFirstUser || n >= count || T.inUse[n] == 0 || n == Pen_State.colourCode ||
      T.usage[n] != kUnused)
    return 0;
  if (ask == 1) {
    const std::string name(yv::trimmedRight(yv::storedLineType(n).name()));
    // The slots are filled before the question appears: the type's name in 2 and the question text
    // in 3. Slot 1 holds the title set once by Purge_Unused_Line_Types.
    Set_Text_Slot(2, name, static_cast<int>(name.size()));
    const std::string format = yv::messageUsed(kPurgeQuestionMessage);
    Set_Text_Slot(3, format, static_cast<int>(format.size()));
    int answer = 0;
    Ask_Four_Buttons(kDeleteButton, kDeleteAllButton, kKeepButton, kStopButton, 1, 0, answer);
    // Answer 2 clears ask and falls through to the deletion, as answer 1 does; 3 keeps this type
    // and goes on, 4 ends the purge, and any other value leaves the type in place.
    if (answer == 2)
      ask = 0;
    else if (answer == 3)
      return 1;
    else if (answer == 4)
      return -1;
    else if (answer != 1)
      return 0;
  }
  // Only the in-use flag is cleared. The table does not close up, so the numbers that entities and
  // components hold for other types stay valid.
  T.inUse[n] = 0;
  ++T.purged;
  return 1;
}

void Purge_Unused_Line_Types(int ask) {
  int count = 0;
  Line_Type_Count(count);
  if (count <= kFirstUser) {
    Window_Message(kOnlyBuiltInMessage);
    return;
  }
  // Purge_Line_Type adds to this counter, so it starts from 0 for the closing message.
  T.purged = 0;
  Window_Message(kPurgingMessage);
  int userTypes = 0, used = 0, layers = 0;
  Count_Used_Line_Types(userTypes, used, layers);
  // This also holds when every user type has already been purged, as 0 >= 0.
  if (used >= userTypes) {
    Prompt_Message(kAllUsedMessage);
  } else {
    const std::string title = yv::messageUsed(kPurgeTitleMessage);
    Set_Text_Slot(1, title, static_cast<int>(title.size()));
    for (int i = kFirstUser; i < count; ++i)
      if (Purge_Line_Type(i, ask) < 0) break;
  }
  Show_Message_Int(kPurgedCountMessage, T.purged);
}

// Takes over the pen and line style stored with the type. A stored -1 leaves that setting as it
// is, and with both at -1 the user is not asked. The question is also skipped when the type says
// that its defaults apply at once.
void Apply_Line_Type_Defaults(int n) {
  if (n < kFirstUser) return;
  const Line_Type_Record r = yv::storedLineType(n);
  const int pen = r.word(kDefaultPen), style = r.word(kDefaultStyle);
  if (pen == -1 && style == -1) return;
  if (r.word(kApplyDefaults) != 1 && Ask_Yes_No(kUseDefaultsQuestion, 1) != 1) return;
  bool changed = false;
  if (pen >= 0) {
    // Compared before the pen is overwritten. Only a different pen redraws the status line; a new
    // style alone does not.
    changed = pen != Pen_State.chosenPen;
    Pen_State.currentPen = Pen_State.chosenPen = pen;
  }
  if (style >= 0) Pen_State.lineStyleCode = Pen_State.chosenStyleCode = style;
  Apply_Current_Pen();
  if (changed) Update_Status_Line();
}

// Replaces component references that are still negative, meaning known by name only, with table
// numbers. Numbers of 0 and above are already resolved, so a second run leaves them alone.
void Resolve_Component_Line_Types() {
  int count = 0;
  Line_Type_Count(count);
  for (int i = kFirstUser; i < count; ++i) {
    if (T.inUse[i] == 0) continue;
    Line_Type_Record r = yv::storedLineType(i);
    const int m = std::min(r.componentCount(), kMaxComponents);
    bool changed = false;
    for (int k = 1; k <= m; ++k) {
      if (r.component(k) >= 0) continue;
      const std::string name = r.componentName(k);
      const int found = Find_Other_Line_Type(i, name);
      if (found < 0) {
        const std::string shown(yv::trimmedRight(name));
        Show_Message_Text(kComponentMissingMessage, shown, static_cast<int>(shown.size()));
        Prompt_Message(kComponentSolidMessage);
        // Type 0 takes the place of a name that is not found, after the user has been told, so no
        // negative number remains in the record.
        r.setComponent(k, 0);
      } else {
        r.setComponent(k, found);
        // A type that holds a component with texts is itself flagged as having texts.
        if (yv::storedLineType(found).hasTexts()) r.setWord(kTextFlag, 1);
      }
      changed = true;
    }
    if (changed) {
      // The record r is a local copy, so the changes count only once they are written back, once
      // per type. If this type is the cached one, the cache is marked to be read again, or the old
      // components would stay in use.
      Put_Store_Record(T.store, i, r.w);
      if (T.cached == i) T.cached = kReadAgain;
    }
  }
}

// Gives the table number of the font file, adding the name if it is new. With a full table the
// user is told which file is first, and number becomes 1, so the caller always gets an entry to
// work with.
void Register_Symbol_File_Name(const std::string& name, int& number) {
  const std::string shown(yv::trimmedRight(name));
  number = symbolFileEntry(name);
  if (number != 0) return;
  if (Symbol_File_Table.count >= yv::names::kMaxSymbolFiles) {
    Show_Message_Text(kFontTableFullMessage, shown, static_cast<int>(shown.size()));
    std::string first(256, ' ');
    Get_Symbol_File_Name(1, first);
    const std::string firstShown(yv::trimmedRight(first));
    Show_Message_Text(kFontFolderMessage, firstShown, static_cast<int>(firstShown.size()));
    number = 1;
    return;
  }
  Find_Or_Add_Symbol_File(number, name);
  Show_Message_Text(kFontAddedMessage, shown, static_cast<int>(shown.size()));
}
