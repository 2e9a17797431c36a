// The records kept on the attribute holder go to the entity the item became
// (the curve of a POLYLINE whose header carried them); the holder is made
// on first use and taken out of the drawing at the end of the read.
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/model_entities.h"
#include "database/park_point.h"
#include "exchange/drawing_nga.h"
#include "exchange/dxf_attribute_holder.h"
#include "exchange/dxf_header_step.h"

namespace {
constexpr int kPointClass = 1;
constexpr int kXdataPending = 1;
constexpr double kHolderX = -7779000.0, kHolderY = -1e19;
}  // namespace

void Dxf_Copy_Drawing_NGA(int kind, int number, int& status) {
  status = 0;
  const int holder = Dxf_Attribute_Holder.point;
  if (holder == 0) return;
  std::vector<int> codes;
  int count = 0;
  List_NGA_Codes(kPointClass, holder, codes, count);
  for (int i = 0; i < count; ++i) {
    std::string value(256, ' ');
    int length = 0;
    Get_NGA(kPointClass, holder, codes[static_cast<std::size_t>(i)], value, length);
    // Emptied records of the chain carry nothing over.
    if (length <= 0 || yv::trimmedRight(value.substr(0, static_cast<std::size_t>(length))).empty())
      continue;
    Put_NGA(kind, number, codes[static_cast<std::size_t>(i)], value, length);
  }
}

void Dxf_Drop_Drawing_NGA() {
  int& holder = Dxf_Attribute_Holder.point;
  if (holder == 0) return;
  Put_NGA_Head(kPointClass, holder, nullptr);
  Park_Point(holder);
  holder = 0;
}

void Dxf_Drawing_NGA() {
  int& holder = Dxf_Attribute_Holder.point;
  if (holder == 0) {
    // Far below anything a drawing holds, so that it is never found or met.
    const double at[3] = {kHolderX, kHolderY, 0.0};
    New_Point_Unjournalled(at, holder);
    if (holder == 0) return;
  }
  Put_NGA_Head(kPointClass, holder, nullptr);
  int status = 0;
  Dxf_Xdata_As_NGA(kXdataPending, kPointClass, holder, status);
}
