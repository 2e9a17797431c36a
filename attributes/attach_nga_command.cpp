// The attach command's start and its choices: the control file read when
// needed, the attribute chosen from the control file's names, the kind of
// entity, and for Define Entity Number the choice between numbering picked
// entities and the whole kind. Each cancel goes one level back: the kind
// choice to the attribute list (mode 0), the attribute list to the end.
#include <algorithm>
#include <string>
#include <vector>

#include "attributes/attach_steps.h"
#include "attributes/attribute_control_file.h"
#include "attributes/attribute_display.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/nga_store.h"
#include "display/attribute_text_picks.h"

YV_ENGINE_RECORD(Attach_NGA_State_Record, Attach_NGA_State);

namespace {

using namespace yv::attach;
namespace af = yv::attribute_file;

constexpr int kListEntries = 121;
constexpr int kChooseMessage = 1063, kListTitle = 1065;
constexpr int kKindMessage = 1136, kKindTitle = 2182, kFirstKindItem = 4121, kKinds = 7;
constexpr int kNumberingTitle = 3315, kNumberPicked = 3316, kNumberingItems = 2;
constexpr int kWholeKind = 2;
constexpr int kWriteQuestion = 1077, kHeightQuestion = 1015;
constexpr double kLowestHeight = 0.1, kHighestHeight = 200.0;
constexpr int kAskedUnit = 3;
constexpr int kHintChars = 19;
constexpr int kCancelledKind = 2;

// The table counts as loaded once a read filled it or a lookup left a
// definition's name: a control file just specified is not asked for again.
bool controlFileLoaded() {
  return NGA_Index.definitionCount > 0 ||
         yv::usedText(Attribute_Definition_State.name.view()) != af::kNotLoaded;
}

// The attribute picked from the list of the control file's names; 0 none.
int chooseAttribute() {
  Show_Message(kChooseMessage);
  const int count = std::min(NGA_Index.definitionCount, kListEntries);
  std::vector<std::string> names(kListEntries, std::string(af::kNameChars, ' '));
  for (int i = 1; i <= count; ++i) {
    NGA_Attribute_Name(1, i);
    names[static_cast<std::size_t>(i - 1)] = Attribute_Definition_State.name.str();
  }
  int choice = 1, result = 0;
  Select_From_List(choice, result, names, kListTitle, 0, 1, kListEntries, af::kNameChars);
  return choice >= 1 && choice <= kListEntries ? choice : 0;
}

// The kind chosen from the list (point, line, curve, circle, plane, symbol,
// dimension) as its entity class; 0 when cancelled.
int chooseKind() {
  Show_Message(kKindMessage);
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstKindItem, kKinds, kind, kKindTitle);
  if (kind > kCancelledKind || choice < 1 || choice > kKinds) return 0;
  // The list offers planes before symbols; the classes number them the
  // other way round.
  if (choice == yv::kSymbolClass) return yv::kPlaneClass;
  if (choice == yv::kPlaneClass) return yv::kSymbolClass;
  return choice;
}

// Numbering picked entities (1), the whole kind (2), or cancelled (0).
int chooseNumbering() {
  int choice = 0, kind = 0;
  Choose_Option(choice, kNumberPicked, kNumberingItems, kind, kNumberingTitle);
  if (kind > kCancelledKind || choice < 1 || choice > kNumberingItems) return 0;
  return choice;
}

// The display's questions: new texts or drawn only, and their height;
// false when the command ends.
bool askDisplay(int& store, double& height) {
  const int answer = Ask_Yes_No(kWriteQuestion, 1);
  if (answer < 0) return false;
  store = answer;
  height = Attach_NGA_State.height;
  if (store == 1) {
    int status = 0;
    Ask_Real(kHeightQuestion, Attach_NGA_State.height, height, kLowestHeight, kHighestHeight,
             status);
    if (status != 0) return false;
    Attach_NGA_State.height = height;
  }
  return true;
}

void showValues() {
  int store = 0;
  double height = 0;
  if (!askDisplay(store, height)) return;
  for (int kind = chooseKind(); kind != 0; kind = chooseKind())
    Show_Picked_Attribute_Texts(kind, store, height);
}

// Mode 0: the attribute, the kind, then the picks or the whole kind.
void attachValues(int item) {
  for (int attr = chooseAttribute(); attr != 0; attr = chooseAttribute()) {
    for (int kind = chooseKind(); kind != 0; kind = chooseKind()) {
      Value_Target target;
      target.kind = kind;
      target.attr = attr;
      if (item == kNumberItem) {
        const int numbering = chooseNumbering();
        if (numbering == 0) continue;
        if (numbering == kWholeKind) {
          numberWholeKind(kind, attr);
          return;
        }
        target.numbering = true;
      }
      NGA_Attribute_Name(1, attr);
      const std::string name = Attribute_Definition_State.name.str();
      target.hint = Attribute_Definition_State.field.str().substr(0, kHintChars);
      target.coordinate = coordinateAttribute(attr, name);
      attachValuePicks(target);
    }
  }
}

}  // namespace

void Attach_NGA_Command(int mode, int& word) {
  Attach_NGA_State.prefix.clear();
  Attach_NGA_State.firstTime = 1;
  if (mode == kLinkSymbolMode) {
    defineLinkSymbol(word);
    return;
  }
  const bool specify = mode == 0 && word == kControlFileItem;
  if (!controlFileLoaded() || specify) {
    int status = 0;
    Read_NGACONT(kAskedUnit, status);
    if (status != 0) {
      if (mode < 0) word = -1;
      return;
    }
    if (specify) return;
  }
  if (mode < 0) {
    word = chooseAttribute();
    return;
  }
  if (mode > 0)
    showValues();
  else
    attachValues(word);
}
