#include "database/nga_names.h"

#include "attributes/attribute_control_file.h"
#include "attributes/nga_copy.h"

void Nga_Attribute_Name_Of(int code, std::string& name) {
  NGA_Attribute_Name(1, code);
  name = Attribute_Definition_State.name.str();
  const auto end = name.find_last_not_of(' ');
  name.erase(end == std::string::npos ? 0 : end + 1);
}

void Remap_Style_Attribute_Index(int& styleWord, int cls) { Remap_Attribute_Index(styleWord, cls); }
