#pragma once
// One attribute record made by the import: the value of attribute number
// (the tag table's number of the tag in hand) stored on entity (kind,
// number) under the tag's name, the field of the control file "A<width>"
// ending in "1". The insert's ATTRIBs (width 256) and the extended data of
// every kind (width 32) go through it.
#include <string>

namespace yv::attribute_records {
inline constexpr int kAttribWidth = 256, kXdataWidth = 32;
}  // namespace yv::attribute_records

void Dxf_Put_Attribute(int kind, int number, int attribute, const std::string& value, int width,
                       int& status);
