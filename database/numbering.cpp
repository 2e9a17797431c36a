#include "database/numbering.h"

#include <string>

#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/line_record.h"
#include "database/records.h"
#include "gui/status_box.h"
#include "symbols/reference_drawings.h"

using namespace yv;

namespace {

std::string className(int cls) {
  std::string names;
  Message_Text(numbering::kClassNamesMessage, names);
  const std::size_t from = static_cast<std::size_t>(numbering::kClassNameWidth * (cls - 1));
  if (names.size() < from) return std::string(numbering::kClassNameWidth, ' ');
  std::string name = names.substr(from, numbering::kClassNameWidth);
  name.resize(numbering::kClassNameWidth, ' ');
  return name;
}

// True when number n of the class is free (its free-record mark). A point
// found free is made to exist with no references, keeping its link.
bool isFree(int cls, int n) {
  switch (cls) {
    case kPointClass: {
      int word = 0, next = 0;
      Get_Chain_Node(n, word, next);
      return word == chain::kFreePoint;
    }
    case kLineClass: {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      return p1 == 0;
    }
    case kCurveClass: Load_Curve(n); return Current.curve.rec.w[curve::kStyle] == curve::kFree;
    case kCircleClass: Load_Circle(n); return Current.circle.rec.w[circle::kCentre] == 0;
    case kSymbolClass: Load_Symbol(n); return Current.symbol.rec.w[symbol::kCode] == 0;
    case kPlaneClass: Load_Plane(n); return Current.plane.rec.w[plane::kStyle] == plane::kFree;
    default: Load_Dimension(n); return Current.dimension.rec.w[dimension::kFirstPoint] == 0;
  }
}

// Searches downwards from the highest number for count consecutive free
// numbers; gives the highest of them, or 0 when there are none.
int findFreeRun(int cls, int count) {
  int run = 0;
  for (int n = Drawing_Counts.highest(cls); n >= Drawing_Counts.first(cls) && n >= 1; --n) {
    run = isFree(cls, n) ? run + 1 : 0;
    if (run == count) {
      const int top = n + count - 1;
      if (cls == kPointClass) {
        for (int p = n; p <= top; ++p) {
          int word = 0, next = 0;
          Get_Chain_Node(p, word, next);
          Put_Chain_Node(p, 0, next);
        }
      }
      return top;
    }
  }
  return 0;
}

void reportFull(int cls) {
  if (Numbering.warned[cls] != 0) return;
  Numbering.warned[cls] = 1;
  Show_Message_Int(numbering::kFullCountMessage, Drawing_Counts.inUse(cls));
  Prompt_Message_Text(numbering::kFullClassMessage, className(cls), numbering::kClassNameWidth);
}

}  // namespace

void Reserve_Entity_Numbers(int count, int cls, int& failed, int& number) {
  failed = 0;
  if (cls < 1 || cls > kClassCount) {
    failed = 1;
    return;
  }
  if (count > 0) {
    const int capacity = Numbering.capacity[cls];
    std::int32_t& inUse = Drawing_Counts.inUse(cls);
    if (inUse >= Numbering.threshold[cls]) {
      if (static_cast<long>(inUse) + count > capacity) {
        reportFull(cls);
        failed = 1;
        return;
      }
      Prompt_Message_Text(numbering::kNearlyFullMessage, className(cls),
                          numbering::kClassNameWidth);
    }
    const bool replaying = Journal.replaying != 0 && Reference_Drawing_Loading() == 0;
    if (!replaying) {
      std::int32_t& highest = Drawing_Counts.highest(cls);
      if (static_cast<long>(highest) + count <= capacity) {
        highest += count;
        number = highest;
      } else {
        highest = capacity;
        const int found = findFreeRun(cls, count);
        if (found == 0) {
          reportFull(cls);
          failed = 1;
          return;
        }
        number = found;
      }
    }
  }
  Drawing_Counts.inUse(cls) += count;
  if (Numbering.showUsage != 0) Show_Class_Usage(cls, Drawing_Counts.inUse(cls));
}

void New_Point_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kPointClass, failed, number);
}
void New_Line_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kLineClass, failed, number);
}
void New_Curve_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kCurveClass, failed, number);
}
void New_Circle_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kCircleClass, failed, number);
}
void New_Symbol_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kSymbolClass, failed, number);
}
void New_Plane_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kPlaneClass, failed, number);
}
void New_Dimension_Numbers(int count, int& failed, int& number) {
  Reserve_Entity_Numbers(count, kDimensionClass, failed, number);
}

void Show_Class_Usage(int cls, int count) {
  if (Numbering.showUsage == 0 || Drawing_Counts.stateWord(counts::kStatePrintPlot) != 0) return;
  yvSetStatusBoxCount(cls, count);
  Select_Output_Area(numbering::kStatusOutputArea);
}

void Show_All_Class_Usage() {
  for (int k = 1; k <= kClassCount; ++k) Show_Class_Usage(k, Drawing_Counts.inUse(k));
}
