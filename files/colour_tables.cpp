// Loading, switching and writing the pen colour table.
#include "files/colour_tables.h"

#include <algorithm>
#include <cctype>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "display/entity_drawing.h"
#include "files/colour_table_lines.h"
#include "files/pen_colours.h"
#include "files/pen_list.h"
#include "shell/ini_access.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Colour_Table_State_Record, Colour_Table_State);

using namespace yv::colour_tables;

namespace {

constexpr int kNamedKind = 44, kQuietNamedKind = -44, kQuietWorkKind = -4;
constexpr const char* kScreenTable = "SCR_COLR.CLF";
constexpr const char* kPrintTable = "PRT_COLR.CLF";
constexpr const char* kDefaultTableName = "DEF_COLR.CLF";
constexpr const char* kWorkFile = "Y2COLR.YVA";
// Tables that are never the screen table.
constexpr const char* kNotScreenTables[] = {"PRT_COLR.CLF", "BLACK.CLF", "WHITE.CLF"};
constexpr std::size_t kLineField = 80;

Colour_Table_State_Record& S = Colour_Table_State;

// The file name of a path (either separator), in capitals, for comparing
// with the named tables.
std::string fileNameOf(const std::string& path) {
  std::string n = yv::usedText(path);
  const std::size_t slash = n.find_last_of("/\\");
  if (slash != std::string::npos) n = n.substr(slash + 1);
  std::transform(n.begin(), n.end(), n.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return n;
}

bool named(const char* table) { return fileNameOf(S.name) == table; }

void setOwnTableWord(int value) { Drawing_Counts.w[yv::counts::kOwnPens] = value; }

bool writesBlocked() { return Get_Ini_Write_Off() != 0; }

// The 64 lines of the table on a unit opened for writing; false when a
// write failed.
bool writeLines(int unit, const int* colours) {
  int status = 0;
  for (int p = 1; p <= yv::kPenCount && status == 0; ++p)
    Unit_Write_Line(unit, yv::clf::colourLine(colours[p - 1], p), status);
  return status == 0;
}

void writeWorkFile() {
  std::string name = kWorkFile;
  int result = 0;
  Open_Unit_File(-kWorkFileUnit, name, kQuietWorkKind, result);  // a negative unit asks nothing
  if (result != 0) return;
  writeLines(kWorkFileUnit, S.screenCopy);
  Close_Unit_File(kWorkFileUnit, name, result);
}

void applyRead() {
  Apply_Colour_Table();
  setOwnTableWord(0);
  Close_Unit(kReadUnit);
}

// Reads the 64 colours of the open unit into `colours`. A file that ends
// early or holds a line that is not a colour is reported with its name; the
// pens from that line on keep the colours they have, so the table stays
// whole and usable.
void readLines(const std::string& file, int* colours) {
  for (int p = 1; p <= yv::kPenCount; ++p) {
    std::string field(kLineField, ' ');
    int status = 0, colour = 0;
    Unit_Read_Line(kReadUnit, field, status);
    if (status == 0 && yv::clf::readColourField(field, colour)) {
      colours[p - 1] = colour;
      continue;
    }
    const std::string reason =
        (status != 0 ? "the file ends at pen " : "no colour for pen ") + std::to_string(p - 1);
    yv::store::showFileFailure(kReadFailureMessage, file, reason);
    return;
  }
}

// Reads the table named by the current name; gives true when the table was
// read (the table-changed flag of the command).
bool readTable(int mode, bool& workFile) {
  const bool quiet =
      mode == kPrintStarts || mode == kPrintEnds || mode == kBackToScreen || mode == kNamedByMacro;
  std::string name = S.name;
  int result = 0;
  Open_Named_File(kReadUnit, name, quiet ? kQuietNamedKind : kNamedKind, result);
  if (result != 0) return false;
  name = yv::usedText(name);
  if (!name.empty() && (name[0] == '*' || name[0] == '_')) name.erase(0, 1);
  S.name = name;
  for (const char* t : kNotScreenTables)
    if (named(t)) workFile = false;

  int colours[yv::kPenCount];
  std::copy(Pen_Colour_Table.colour, Pen_Colour_Table.colour + yv::kPenCount, colours);
  readLines(name, colours);
  if (std::equal(colours, colours + yv::kPenCount, Pen_Colour_Table.colour)) {
    Close_Unit(kReadUnit);
    return false;
  }
  std::copy(colours, colours + yv::kPenCount, Pen_Colour_Table.colour);
  applyRead();
  if (mode == 7 || mode == kDefaultTable || mode == kPrintStarts || mode == kToggleScreenPrint) {
    Redraw_Picture();
    Update_Status_Line();
  }
  return true;
}

void writeTable() {
  if (writesBlocked()) return;
  if (named(kDefaultTableName)) S.name = kScreenTable;  // the default table is never overwritten
  std::string name = S.name;
  int result = 0;
  Open_Unit_File(kWorkFileUnit, name, kNamedKind, result);
  if (result != 0) return;
  writeLines(kWorkFileUnit, Pen_Colour_Table.colour);
  Close_Unit_File(kWorkFileUnit, name, result);
  if (result == 0) S.name = yv::usedText(name);
}

// Inside a reference-symbol expansion the symbol's drawing does not change
// the pens of the drawing it is shown in.
bool insideReference() { return Refsym_Level() != 0; }

// After a changed table: kept as the screen table in the work file (unless
// writes are off or the table is not the screen's), then the picture.
void keepAndRedraw(bool workFile) {
  if (workFile && !writesBlocked()) {
    Keep_Screen_Colour_Table();
    writeWorkFile();
  }
  Redraw_Picture();
}

}  // namespace

void Keep_Screen_Colour_Table() {
  std::copy(Pen_Colour_Table.colour, Pen_Colour_Table.colour + yv::kPenCount, S.screenCopy);
}

void Load_Colour_Table(int mode) {
  if (insideReference()) return;
  bool changed = false, workFile = true;
  switch (mode) {
    case kOwnTable: setOwnTableWord(yv::kPenCount); return;
    case kRecolour: {
      // The user recolours pens in the pen list; the table is the drawing's
      // own from now on, and a changed one becomes the screen table.
      int recoloured = 0;
      Select_Pens(yv::pen_list::kRecolour, Pen_Colour_Table.colour, recoloured);
      setOwnTableWord(yv::kPenCount);
      if (recoloured != 0) keepAndRedraw(true);
      return;
    }
    case kReapply: applyRead(); return;
    case kRestoreScreen:
    case -kRestoreScreen:
      std::copy(S.screenCopy, S.screenCopy + yv::kPenCount, Pen_Colour_Table.colour);
      applyRead();
      return;
    case kWrite: writeTable(); return;
    case kDefaultTable: S.name = kDefaultTableName; break;
    case kToggleScreenPrint:
      if (named(kScreenTable)) {
        S.name = kPrintTable;
        workFile = false;
      } else {
        S.name = kScreenTable;
      }
      break;
    case kBackToScreen:
      if (named(kPrintTable))
        S.name = kScreenTable;
      else
        workFile = false;
      break;
    case kPrintStarts:
      S.savedName = S.name;
      S.name = kPrintTable;
      break;
    case kPrintEnds: S.name = S.savedName; break;
    default: break;
  }
  changed = readTable(mode, workFile);
  if (changed) keepAndRedraw(workFile);
}
