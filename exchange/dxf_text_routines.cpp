// The engine's text buffer that the text readers hand lines into, and the
// measuring and sizing of texts in the current symbol file or face.
#include <algorithm>
#include <string>

#include "console/pen_settings.h"
#include "exchange/dxf_text_converters.h"
#include "shell/text_slots.h"
#include "symbols/text_extents.h"

namespace {
constexpr std::size_t kBufferChars = 256;
constexpr int kImportSlot = 1;
}  // namespace

std::string& Dxf_Text_Buffer() {
  static std::string buffer;
  return buffer;
}

void Dxf_Slot_To_Text_Buffer() {
  std::string text;
  int length = 0;
  Get_Text_Slot(kImportSlot, text, length);
  const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
  Dxf_Text_Buffer() = text.substr(0, std::min({n, text.size(), kBufferChars}));
}

void Dxf_Set_Text_Size(double height, double width) {
  // The width ratio first: the character units are derived from both.
  Set_Text_Width_Ratio(width);
  Set_Text_Height(height);
}

void Dxf_Measure_Text(int length, double& extent, double height, double width, int& result) {
  Dxf_Set_Text_Size(height, width);
  const std::string& text = Dxf_Text_Buffer();
  const int n = std::clamp(length, 0, static_cast<int>(text.size()));
  double w = 0, h = 0;
  extent = 0;
  result = 0;
  if (n > 0) Text_Extent(text, n, w, h);
  extent = w;
}
