#include "base/pending.h"
#include "kirn/kirn_entity_builtins.h"

void Kirn_Put_Attribute(int&, int&, std::string&, int& status) {
  YV_PENDING();
  status = 1;
}
void Kirn_Get_Attribute(int&, int&, std::string& text, int& length) {
  YV_PENDING();
  text.assign(256, ' ');
  length = 0;
}
void Kirn_Set_Entity_Pen(int&, int&) { YV_PENDING(); }
