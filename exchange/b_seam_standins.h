#pragma once
// Stand-in declarations of services the import's other helpers build (the
// header and table steps, the release scan, the count of kinds the readers
// do not translate); replaced by their own headers when the work is joined.
#include <map>
#include <string>

void Dxf_Header(int& status);
void Dxf_Line_Types(int& status);
void Dxf_Keep_Layer();
void Dxf_Restore_Layer();
void Dxf_Apply_Offset();
void rdwg_dxf_release_unit(int& release);

namespace yv {
// Kind name and count of the entities the readers passed over untranslated.
const std::map<std::string, int>& importUntranslated();
}  // namespace yv
