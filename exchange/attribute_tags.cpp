// The import's attribute tag table: tags found case-insensitively, added
// with the width of their value, written to the attribute control file and
// handed to the engine by number.
#include "exchange/attribute_tags.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "exchange/dwg_messages.h"
#include "exchange/import_settings.h"
#include "exchange/import_slots.h"

namespace {

namespace tags = yv::attribute_tags;

// The size test comes first because std::equal reads b for the length of a. The casts keep
// characters above 127 from reaching toupper as negative values.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

int count() { return static_cast<int>(Rdwg_Attribute_Tags.entries.size()); }

}  // namespace

// The count parameter may exceed the table; the search stops at the smaller of the two.
int rdwg_tag_find(const std::string& name, int& index, int count) {
  const auto& entries = Rdwg_Attribute_Tags.entries;
  const int n = std::min(count, static_cast<int>(entries.size()));
  for (int i = 0; i < n; ++i) {
    if (sameName(entries[static_cast<std::size_t>(i)].name, name)) {
      index = i;
      return 1;
    }
  }
  index = -1;
  return 0;
}

// On a full table current is left alone, so rdwg_tag_name_out still gives the tag last found or
// added.
void rdwg_tag_add(const std::string& name, const std::string& value, int& index, int& status) {
  Rdwg_Attribute_Tags_Record& t = Rdwg_Attribute_Tags;
  const std::string& given = value.empty() ? std::string(tags::kEmptyValue) : value;
  // Cut before the search, so names that differ only after character 255 share one entry.
  const std::string kept = name.substr(0, tags::kMaxNameChars);
  if (rdwg_tag_find(kept, index, count()) == 1) {
    Rdwg_Attribute_Tag& entry = t.entries[static_cast<std::size_t>(index)];
    entry.width = std::max(entry.width, static_cast<int>(kept.size()));
    t.current = index;
    status = tags::kAdded;
    return;
  }
  // With 117 entries one more tag still fits; with 118 a new tag is refused, while known tags are
  // still found above.
  if (count() > tags::kRecordsOffAbove) {
    index = -1;
    status = tags::kFull;
    if (t.fullShown == 0) {
      t.fullShown = 1;
      dwg_msg_line(tags::kFullMessage);
    }
    return;
  }
  // An empty value counts as one character and is raised to the minimum width 4.
  t.entries.push_back({kept, kept, std::max(static_cast<int>(given.size()), tags::kMinWidth)});
  index = count() - 1;
  t.current = index;
  // A full table leaves no room for further tags: attribute records from
  // attributes stop here for the rest of the import.
  if (count() > tags::kRecordsOffAbove) Dxf_Import_Settings.createNgasFromAttribs = 0;
  status = tags::kAdded;
}

// Takes over the open file and closes it, so the caller must not use it afterwards. A null file
// writes nothing but still gives the count.
int rdwg_tags_write(std::FILE* file) {
  if (file == nullptr) return count();
  for (const Rdwg_Attribute_Tag& entry : Rdwg_Attribute_Tags.entries) {
    std::fprintf(file, "%s\n", entry.written.c_str());
    // A width of 200 is written as A80; the entry itself keeps 200.
    std::fprintf(file, "A%d\n", std::min(entry.width, tags::kMaxWrittenWidth));
  }
  std::fclose(file);
  return count();
}

void rdwg_tag_name_out(int& number, int& status) {
  const Rdwg_Attribute_Tags_Record& t = Rdwg_Attribute_Tags;
  if (t.current < 0 || t.current >= count()) {
    number = 0;
    status = 1;
    return;
  }
  const std::string& name = t.entries[static_cast<std::size_t>(t.current)].name;
  yv::import_slots::setSlotText(tags::kNameSlot, name.substr(0, tags::kEngineNameChars));
  // Numbers start at 1, which leaves 0 free to mean no current tag.
  number = t.current + 1;
  status = 0;
}

// Also resets current to -1 and fullShown to 0, so the full-table message can appear again in the
// next import.
void rdwg_tags_clear() { Rdwg_Attribute_Tags = {}; }
