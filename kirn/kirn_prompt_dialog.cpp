// A prompt dialog of a KIRN program: the definition file read, shown
// through the option dialog in its prompt mode with the toolboxes hidden,
// and the answers handed back with the status the program tests.
#include "kirn/kirn_prompt_dialog.h"

#include <algorithm>
#include <vector>

#include "base/fixed_text.h"
#include "graphics/device_output.h"
#include "graphics/text_bridges.h"
#include "gui/option_dialog.h"
#include "kirn/prompt_definition.h"
#include "kirn/prompt_definition_reader.h"

namespace {

namespace K = yv::kirn;

constexpr int kTypeText = 5;
constexpr int kHideToolboxes = 1, kShowToolboxes = 0;
constexpr int kCancelled = -1;
// The title comes from the record in prompt mode: no catalogue message.
constexpr int kTitleFromRecord = 0, kSpare = 1, kSlotsOwnLength = 0;

void enterPromptMode(const K::Prompt_Definition& d) {
  Kirn_Prompt_Definition = Kirn_Prompt_Definition_Record{};
  Kirn_Prompt_Definition.definitionMode = 1;
  Kirn_Prompt_Definition.title = d.title;
  Kirn_Prompt_Definition.prompts = d.prompts;
  Kirn_Prompt_Definition.comboFiles = d.comboItems;
  Kirn_Prompt_Definition.comboCodes = d.comboCodes;
}

// The dialog's answer: 0 OK, -1 Cancel, i when item i ended it.
int showDialog(const K::Prompt_Definition& d, double* values, std::vector<std::string>& fields) {
  const int n = static_cast<int>(d.types.size());
  std::vector<int> codes = d.types;
  const std::vector<int> prompts(d.types.size(), 0);
  std::vector<double> ranges = d.ranges;
  ranges.resize(2 * d.types.size(), 0.0);
  int result = 0;
  enterPromptMode(d);
  toolbox_hiding_mode(kHideToolboxes);
  dlgOptionDialog(kTitleFromRecord, n, codes.data(), prompts.data(), values, fields.data(), kSpare,
                  kSlotsOwnLength, ranges.data(), result);
  toolbox_hiding_mode(kShowToolboxes);
  yvDlgCloseOptions();
  const bool comboFailed = Kirn_Prompt_Definition.comboFileFailed != 0;
  Kirn_Prompt_Definition = Kirn_Prompt_Definition_Record{};
  return comboFailed ? K::kDefinitionUnreadable : result;
}

void takeDefaults(const K::Prompt_Definition& d, double* values) {
  for (std::size_t i = 0; i < d.defaults.size(); ++i) {
    // A text item starts with its text: its value is the text's length, as
    // typing it would make it.
    values[i] = d.types[i] == kTypeText
                    ? static_cast<double>(yv::trimmedRight(d.alternatives[i]).size())
                    : d.defaults[i];
  }
}

}  // namespace

void Kirn_Prompt_Dialog(std::string& fileName, double* values, std::string* texts, int& status) {
  K::Prompt_Definition d;
  Read_Prompt_Definition(fileName, d, status);
  if (status != 0) return;
  if (d.hasValues) takeDefaults(d, values);
  std::vector<std::string> fields = d.alternatives;
  status = showDialog(d, values, fields);
  // A list file that could not be opened ends the dialog before it is
  // shown: nothing was answered, the values stay the defaults.
  if (status == K::kDefinitionUnreadable) {
    if (d.hasValues) takeDefaults(d, values);
    return;
  }
  for (std::size_t i = 0; i < d.types.size(); ++i)
    if (d.types[i] == kTypeText)
      texts[i] = yv::fixedField(fields[i].substr(0, static_cast<std::size_t>(d.textWidth)),
                                K::kPromptTextChars);
  // An item of positive type reports no closing: the dialog was left as
  // with OK.
  const int n = static_cast<int>(d.types.size());
  if (status != kCancelled && d.hasValues && status >= 1 && status <= n &&
      d.types[static_cast<std::size_t>(status - 1)] > 0)
    status = 0;
}
