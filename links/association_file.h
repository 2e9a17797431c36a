#pragma once
// The text of ASSOCIAT.YVA: a count line, then per entry a line with the
// 5-character extension and a line with the 256-character program path.
#include <string>
#include <string_view>

#include "links/link_target_records.h"

namespace yv::link_targets {

inline constexpr const char* kAssociationFile = "ASSOCIAT.YVA";

// Reads the table from the file's text. True when the text is whole: a count
// from 0 to 30 and as many entries; otherwise false, with the entries read
// before the fault kept.
bool parseAssociations(std::string_view text, Association_Table_Record& table);
// The file's text for the table.
std::string associationText(const Association_Table_Record& table);

}  // namespace yv::link_targets
