#pragma once
// The attributes of a saved drawing: the attribute section of both layouts
// (every written entity's attribute records under its new number) and the
// drawing's own attribute list of the full layout.
#include <string>
#include <vector>

namespace yv::drawing {

// One attribute as the chain carries it: its code and its value as text.
struct Stored_Attribute {
  int code = 0;
  std::string text;
};

// The attributes of entity n of class cls (1..7) in chain order; numbers as
// decimal text, attribute 999 as the name of the group it numbers; values
// emptied by the user are left out.
std::vector<Stored_Attribute> entityAttributes(int cls, int n);

// The drawing's attribute control file name (blank and the undefined marks
// give "NGACONT.YVA").
std::string attributeControlFile();
void setAttributeControlFile(const std::string& name);

// Writes the attribute section: the records of every written entity, by
// class and old number, under the new numbers. The counts must be the
// drawing's own (old) numbers while it runs.
void writeAttributeSection(bool full);
// Writes the full layout's drawing attribute list of entity (cls, n),
// ended by -999 in every case.
void writeDrawingAttributeList(int cls, int n);

}  // namespace yv::drawing
