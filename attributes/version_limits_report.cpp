// Inquire > Limits (2): the program's version, the drawing loaded (when
// there is one) and, for each entity kind, the highest record number in
// use and the number of entities, the columns TAB-separated so that the
// lines paste into a spreadsheet.
#include <string>

#include "attributes/inquire_listings.h"
#include "attributes/report_lines.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/records.h"
#include "files/drawing_names.h"
#include "shell/engine_start.h"

namespace {

namespace report = yv::report;

constexpr int kTitle = 359, kFileName = 1327, kDrawingName = 1328;
// Message 569 + kind names kinds 1 (points) to 7 (dimensions).
constexpr int kKindNameBase = 569;
constexpr int kDrawingArea = 1;
constexpr int kStoreNameChars = 8;
constexpr const char* kVersionLine = "('Version',1x,a30)";
constexpr const char* kHeading = "(20x,'             Locatn Used Current Ct  Limit')";
// The third group, the limit, stays empty: the items end before it.
constexpr const char* kCapacityLine = "(a20,3(a1,i12))";

void showDrawingNames() {
  const Current_Drawing_Names_Record& n = Current_Drawing_Names;
  const std::string_view file = n.fileName.view();
  if (yv::trimmedRight(file).empty()) return;
  Show_Message_Text(kFileName, file, static_cast<int>(file.size()));
  Show_Message_Text(kDrawingName, n.nameInStore.view(), kStoreNameChars);
  Clear_Prompt_Line();
}

void showCapacityLine(int kind) {
  const std::string name = yv::fixedField(yv::messageText(kKindNameBase + kind), 20);
  int first = 1, last = 0;
  Kind_Number_Range(kind, first, last);
  const int count = Drawing_Counts.inUse(kind);
  report::put(kCapacityLine,
              {name, std::string(1, report::kTab), last, std::string(1, report::kTab), count});
}

}  // namespace

void Version_And_Limits_Report() {
  Prompt_Message(kTitle);
  Select_Output_Area(kDrawingArea);
  Rubber_Band_Off();
  Open_Message_Window();
  report::put(kVersionLine, {Engine_Start.Full_Version_Text});
  Clear_Prompt_Line();
  showDrawingNames();
  report::put(kHeading, {});
  Clear_Prompt_Line();
  for (int kind = 1; kind <= yv::saved_counts::kClasses; ++kind) showCapacityLine(kind);
  Show_Messages_And_Wait();
}
