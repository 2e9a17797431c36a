#pragma once
// The import's attribute tag table: every tag of an ATTDEF, an ATTRIB or the
// program's own attribute data met in one import, with the width of its
// longest value. The attribute control file (.YVA) of the import is written
// from it, and the engine's attribute converters learn a tag's number and
// name through it. Beside it, small services of the readers: the attribute
// point hand-over, a distance between stored points, an angle reduced to
// 0..180 degrees and the insertion base of another drawing.
#include <cstdio>
#include <string>
#include <vector>

namespace yv::attribute_tags {
// Entries the table holds; the count at which attribute records from
// attributes are switched off for the rest of the import.
inline constexpr int kCapacity = 118, kRecordsOffAbove = 117;
inline constexpr int kMaxNameChars = 255, kMinWidth = 4, kMaxWrittenWidth = 80;
inline constexpr int kEngineNameChars = 31, kNameSlot = 5;
// Status words of rdwg_tag_add.
inline constexpr int kAdded = 0, kFull = 2;
// The value an empty attribute counts as.
inline constexpr const char* kEmptyValue = "Z";
// Shown once per import when the table is full.
inline constexpr int kFullMessage = 3137;
}  // namespace yv::attribute_tags

struct Rdwg_Attribute_Tag {
  std::string name;     // at most 255 characters
  std::string written;  // the name written to the control file
  int width = 0;        // in characters
};

struct Rdwg_Attribute_Tags_Record {
  std::vector<Rdwg_Attribute_Tag> entries;  // count = entries.size()
  int current = -1;                         // the entry last found or added (0-based)
  int fullShown = 0;                        // message 3137 was shown in this import
};
extern Rdwg_Attribute_Tags_Record Rdwg_Attribute_Tags;

// Finds the tag or adds it (an empty value counts as "Z"): status 0 done
// with index the entry, 2 the table is full.
void rdwg_tag_add(const std::string& name, const std::string& value, int& index, int& status);
// 1 and the index of the entry named name (any case) among the first count;
// else 0 and index -1.
int rdwg_tag_find(const std::string& name, int& index, int count);
// Writes the table to the open control file, "%s\n" and "A%d\n" per entry,
// closes it and gives the number of entries.
int rdwg_tags_write(std::FILE* file);
// The current tag's name (at most 31 characters) into text slot 5, where
// the engine reads it; number = current index + 1 (0 when there is no
// current tag, status 1); status 0.
void rdwg_tag_name_out(int& number, int& status);
// Empties the table at the start of an import.
void rdwg_tags_clear();

// The attribute's point, layer (paper-space twin substituted), pen, width,
// attribute flags (group 70) and 0, for the attribute converter.
void rdwg_attr_point_out(double (&point)[3], int& layer, int& pen, int& width, int& flags,
                         int& spare);
// Distance in the x-y plane between stored points a and b.
double rdwg_point_distance(int a, int b);
// The angle in degrees brought into -1e-10 .. 179.9999999999.
double rdwg_angle_mod180(double degrees);
// The insertion base (INSBASE) of the drawing at path, through the second
// open path; false when it cannot be opened.
bool rdwg_header_point(const std::string& path, double (&point)[3]);
