// Opcodes 670-679: the frame of a plane through three points, the last
// line number, switches that outlive the run, store entries removed or
// looked for, and planes relinked.
#include <string>

#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "console/file_prompts.h"
#include "database/entity_class.h"
#include "database/store_maintenance.h"
#include "display/plane_frame.h"
#include "display/plane_relink.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "solids/extraction_switches.h"

using namespace yv::kirn;

namespace {

constexpr int kRemoveEntry = 111, kFindEntry = 112;
constexpr std::size_t kEntryNameChars = 32;

// 670: b1, b2, b3 the frame's results; 1 pushed when it was built.
void planeFrame() {
  const int third = popInt();
  const int second = popInt();
  const int first = popInt();
  double points[9];
  for (int i = 8; i >= 0; --i) points[i] = popReal();
  double a = 0.0, b = 0.0, c = 0.0;
  int failed = 1;
  Plane_Frame_From_Points(points, a, b, c, failed);
  putReal(first, a);
  putReal(second, b);
  putReal(third, c);
  pushInt(failed == 0 ? 1 : 0);
}

void lastLineNumber() {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kLineClass, first, last);
  putInt(popInt(), last);
}

// 674, 677: the entry t of the store n removed (111) or looked for (112);
// 1 in n's cell when done.
void storeEntry(int mode) {
  const std::string entry = poolText(popInt()).substr(0, kEntryNameChars);
  Kirn_Entry_Request.store = poolText(getInt(Kirn_Machine.sp));
  Kirn_Entry_Request.entry = entry;
  Delete_Store_Entries(mode);
  putInt(Kirn_Machine.sp, Kirn_Entry_Request.status == 0 ? 1 : 0);
}

}  // namespace

void Kirn_Ops_670() {
  switch (Kirn_Machine.opcode) {
    case 670: planeFrame(); break;
    case 671: lastLineNumber(); break;
    case 672: Extraction_Switches.facetSwitch = popInt(); break;
    case 673: Extraction_Switches.tessellationStop = popInt(); break;
    case 674: storeEntry(kRemoveEntry); break;
    case 675: Drawing_Chooser_Switches.thumbnail = popInt(); break;
    case 676: Extraction_Switches.outputOff = popInt(); break;
    case 677: storeEntry(kFindEntry); break;
    case 678: Session_Flags.noQuestions = popInt(); break;
    case 679: Relink_Plane(popInt()); break;
    default: break;
  }
}
