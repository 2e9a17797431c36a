// The store listing command: both directories with dates and descriptions,
// to the message window and optionally to a file.
#include <string>

#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"

using namespace yv::store;

// The store is opened for its index only: each line comes from Store_Index and the directory
// helpers, and both early and normal exits close it with -1, which writes no index and keeps the
// current store name.
void List_Store() {
  constexpr int kAskDrawings = 771;
  int status = 0;
  Choose_Store_File(0, status);
  if (status != 0) return;
  int toFile = 0, result = 0;
  std::string file(256, ' ');
  Ask_Open_File(toFile, file, result);
  if (result != 0) {
    Close_Store(-1);
    return;
  }
  const int unit = yv::unit_files::kReportUnit;
  // Each line goes to the window, and to the file only when one was chosen; a failed file write
  // does not stop the listing.
  auto emit = [&](const std::string& line) {
    if (toFile != 0) {
      int st = 0;
      Unit_Write_Line(unit, line, st);
    }
    Show_Message_Text(0, line, static_cast<int>(line.size()));
  };
  for (int d : {kDrawingDirectory, kSubDirectory}) {
    if (d == kDrawingDirectory) {
      const int answer = Ask_Yes_No(kAskDrawings, 1);
      // A negative answer ends the listing but still reaches the closing steps below; 0 skips only
      // the drawings and goes on to the sub-drawings.
      if (answer < 0) break;
      if (answer == 0) continue;
    }
    Open_Message_Window();
    if (toFile != 0) {
      int st = 0;
      Unit_Write_Line(unit, "1", st);
      Unit_Write_Line(unit, " ", st);
    }
    emit(listingHeading(d));
    if (toFile != 0) {
      int st = 0;
      Unit_Write_Line(unit, " ", st);
    }
    const int row = d == kDrawingDirectory ? kRowFirstRecordDrw : kRowFirstRecordSub;
    // Removal negates the first record number, so an entry holding -57 is passed over, as is an
    // empty one holding 0.
    for (int e = 1; e <= kEntries; ++e)
      if (Store_Index.at(row, e) > 0) emit(listingLine(d, e));
    Show_Messages_And_Wait();
  }
  if (toFile != 0) {
    int kept = 0;
    Close_Unit_File(unit, file, kept);
  }
  Close_Store(-1);
}
