#include "attributes/attribute_control_file.h"
#include "base/pending.h"

// Pending: writing the control file back, the definitions' flags and the
// listing of an entity's attributes by name.
void Write_NGACONT() { YV_PENDING(); }
void NGACONT_Path(std::string& path) {
  YV_PENDING();
  path = yv::attribute_file::kNotLoaded;
}
int NGA_Field_Flag(int) {
  YV_PENDING();
  return 0;
}
int NGA_Attribute_Enabled(int) {
  YV_PENDING();
  return 1;
}
void Set_NGA_Attribute_Enabled(int, int) { YV_PENDING(); }
void List_Entity_NGA(int, int, int& flag) {
  YV_PENDING();
  flag = 1;
}
