// The attribute prompts of a definition text: the texts an entity's
// attributes hold, each after its "N" line.
#include <string>

#include "attributes/attribute_values.h"
#include "base/units.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame_picks.h"

namespace {
constexpr int kFirstAttribute = 1, kLastAttribute = 120, kLongestText = 80;
constexpr int kPromptCode = 20;
}  // namespace

void Write_Definition_Attributes(int entityClass, int entity) {
  for (int a = kFirstAttribute; a <= kLastAttribute && !Definition_Export.writeFailed; ++a) {
    // Read without the presence test: the picked entity is one of the
    // selection being exported, which marks its entities.
    std::string text = yv::attributeText(a, entity, entityClass);
    // Trailing blanks say nothing; an attribute of blanks holds no text.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) continue;
    if (text.size() > static_cast<std::size_t>(kLongestText)) text.resize(kLongestText);
    const int written = static_cast<int>(text.size());
    yv::writeDefinitionLine(kPromptCode, a, written, "(In YVUnpk)");
    if (Definition_Export.writeFailed) return;
    int status = 0;
    Unit_Write_Formatted(Definition_Export.unit, "(a)", {text}, status);
    if (status != 0) yv::reportExportWriteError("(In YVUnpk)");
  }
}
