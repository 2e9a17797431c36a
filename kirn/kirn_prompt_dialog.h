#pragma once
// Prompt dialogs of KIRN programs: a whole set of questions described by a
// definition file, shown through the option dialog in its prompt mode.
#include <string>

namespace yv::kirn {
inline constexpr int kPromptValues = 100;
inline constexpr int kPromptTexts = 32;
inline constexpr int kPromptTextChars = 32;
}  // namespace yv::kirn

// Shows the prompt dialog of the definition file (the name used as it
// stands). values: 100 reals, item i at index i - 1, in (replaced by the
// file's defaults) and out; texts: 32 fields of 32 characters, out (the
// texts of the text items); status: 0 OK, k > 0 closed by item k, -1
// cancelled, -1000 and below a file that cannot be read as a definition.
void Kirn_Prompt_Dialog(std::string& fileName, double* values, std::string* texts, int& status);
