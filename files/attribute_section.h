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
// The slot as it stands (trimmed; the undefined marks kept).
std::string attributeControlFileSlot();
void setAttributeControlFile(const std::string& name);

// The entity numbers held in attribute i of list, the attributes of one
// entity of class cls in chain order: plane attributes 83 and 84 and the
// animation attributes of a symbol marked "Anirfs" by an earlier attribute.
// mode 0 (a read) adds the offsets of the load per class; mode 1 (a save)
// takes the new numbers of the save.
struct Number_Offsets {
  int of[8] = {};
};
void followNumbers(int cls, std::vector<Stored_Attribute>& list, std::size_t i, int mode,
                   const Number_Offsets& offsets);

// A file name held in an attribute (symbol attribute 119, plane attribute
// 81) in its form relative to the drawing store's folder.
void relativeName(int cls, Stored_Attribute& a);

// Writes the attribute section: the records of every written entity, by
// class and old number, under the new numbers. The counts must be the
// drawing's own (old) numbers while it runs.
void writeAttributeSection(bool full);
// Writes the full layout's drawing attribute list of entity (cls, n),
// ended by -999 in every case.
void writeDrawingAttributeList(int cls, int n);

}  // namespace yv::drawing
