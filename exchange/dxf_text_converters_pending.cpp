#include "base/pending.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_text_converters.h"

// Pending: texts are not converted yet. Each item that reaches a converter
// is counted under its kind and named in the end report.
void Dxf_Text(int& status, int& symbol) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
  symbol = 0;
}
void Dxf_Style_Text(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Symbol_Char(char, double, double, double, double, double, double, double, double) {
  YV_PENDING();
}
void Dxf_Symbol_Extents(int) { YV_PENDING(); }
std::string& Dxf_Text_Buffer() {
  static std::string buffer;
  return buffer;
}
void Dxf_Slot_To_Text_Buffer() { YV_PENDING(); }
void Dxf_Measure_Text(int length, double& extent, double height, double width, int& result) {
  YV_PENDING();
  extent = length * height * width;
  result = 0;
}
void Dxf_Set_Text_Size(double, double) { YV_PENDING(); }
void Dxf_Leader_Arrow(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Default_Arrow(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Block_Arrow(int, int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Find_Paper_Layers() { YV_PENDING(); }
