// The paper table of PAPER.YVA: each paper, its turned copy ("V"), a blank
// entry between the two halves and "XX" closing the list.
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace {

using yv::start::kStartUnit;
constexpr int kNameWidth = 8;

bool readPair(double (&pair)[2]) {
  int status = 0;
  Unit_Read_List(kStartUnit, {pair[0], pair[1]}, status);
  return status == 0;
}

// Entries n+2 to 2n+1 turned, n+1 blank, 2n+2 "XX".
void completeList(Paper_Table_Record& t, int n) {
  for (int k = 1; k <= n; ++k) {
    Paper_Entry& turned = t.entry[n + 1 + k];
    const Paper_Entry& paper = t.entry[k];
    std::string name(yv::trimmedRight(paper.name));
    turned.name = yv::fixedField((name + "V").substr(0, kNameWidth), kNameWidth);
    turned.first[0] = paper.first[1];
    turned.first[1] = paper.first[0];
    turned.second[0] = paper.second[1];
    turned.second[1] = paper.second[0];
  }
  t.entry[2 * n + 2].name = yv::fixedField("XX", kNameWidth);
  t.count = n;
  t.listLength = 2 * n + 2;
}

}  // namespace

void RDDEFP() {
  Paper_Table = Paper_Table_Record();
  Paper_Table_Record& t = Paper_Table;
  if (!yv::start::openStartFile("PAPER.YVA")) return;
  int n = 0;
  bool refused = false;
  for (;;) {
    std::string name(kNameWidth, ' ');
    int status = 0;
    Unit_Read_Line(kStartUnit, name, status);
    if (status != 0 || yv::trimmedRight(name).empty()) break;
    Paper_Entry paper;
    paper.name = name;
    // A paper whose sizes are missing or do not read ends the list; the
    // papers before it stand.
    if (!readPair(paper.first) || !readPair(paper.second)) break;
    if (n == yv::start::kMaxPapers) {
      refused = true;
      continue;
    }
    t.entry[++n] = paper;
  }
  Close_Unit(kStartUnit);
  if (refused) {
    const std::string file = "PAPER.YVA";
    Prompt_Message_Text(yv::kTooManyPapersMessage, file, static_cast<int>(file.size()));
  }
  completeList(t, n);
}
