// Inquire > Non-Graphics Attributes: NGA.TXT over every shown entity, or
// the attributes of entities the user picks in the message window.
#include "attributes/nga_report.h"

#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/enquiry_picks.h"
#include "attributes/nga_entries.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"
#include "database/unit_files.h"
#include "database/visibility.h"

using namespace yv::nga_report;

namespace {

constexpr int kFirstKind = 1, kLastKind = 7;
constexpr int kAnyEntity = 99, kNoAttributes = 1247;
constexpr int kFileNameChars = 256;

// The value's characters as the layout's one-character items.
yv::UnitValue characters(const std::string& value) {
  yv::UnitValue item{std::string_view(value)};
  item.length = 1;
  item.count = static_cast<int>(value.size());
  return item;
}

// Symbols are asked with the code of every symbol kind: the plain class
// code would count reference and bitmap symbols as not shown.
int hiddenTestCode(int kind) {
  constexpr int kSymbolClass = 5, kEverySymbolKind = 75;
  return kind == kSymbolClass ? kEverySymbolKind : kind;
}

void writeShownEntities() {
  for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
    int first = 0, last = 0;
    Kind_Number_Range(kind, first, last);
    for (int n = first; n <= last; ++n)
      if (Is_Entity_Hidden(hiddenTestCode(kind), n) == 0) Write_Entity_NGA_Lines(kind, n);
  }
}

// Picks until the user ends: each entity's attributes in the window.
void listPickedEntities() {
  for (;;) {
    int status = 0, kind = 0, number = 0;
    double x = 0, y = 0, z = 0;
    Pick_Entity_Of_Kind(status, kAnyEntity, kind, number, x, y, z);
    if (status > 2) return;
    if (kind == 0 || number <= 0) continue;
    yv::enquiry::keepLastPick();
    Message_Window(2);
    int none = 1;
    List_Entity_NGA(kind, number, none);
    if (none != 0) Show_Message(kNoAttributes);
    Message_Window(1);
  }
}

}  // namespace

void Write_Entity_NGA_Lines(int kind, int number) {
  const int unit = yv::unit_files::kReportUnit;
  for (const Entry& e : entityEntries(kind, number)) {
    NGA_Attribute_Name(1, e.attribute);
    const std::string_view name = Attribute_Definition_State.name.view();
    int status = 0;
    Unit_Write_Formatted(unit, kLayout, {kind, number, name, characters(e.value)}, status);
  }
}

void NGA_Report_Command(int) {
  int toFile = 0, result = 0;
  std::string name = yv::fixedField(kFileName, kFileNameChars);
  Ask_Open_File(toFile, name, result);
  if (result != 0) return;
  if (toFile == 0) {
    listPickedEntities();
    return;
  }
  writeShownEntities();
  int kept = 0;
  Close_Unit_File(yv::unit_files::kReportUnit, name, kept);
}
