#pragma once
// The record the KIRN prompt-definition reader fills before it shows a
// definition through the option dialog, and clears afterwards: while the
// definition mode is on, the dialog takes its title, its prompts and the
// number of its COMBO%d.BOX files from here, and says here when one of
// those files could not be opened.
#include <string>
#include <vector>

struct Kirn_Prompt_Definition_Record {
  int definitionMode = 0;            // 1 while a definition is shown
  std::string title;                 // 72 characters, blank-padded
  std::vector<std::string> prompts;  // one 72-character slot per item
  int comboFiles = 0;                // one per list-choice item
  // Two characters per list-choice item, handed over as the file gives
  // them; no entry list depends on them.
  std::vector<std::string> comboCodes;
  int comboFileFailed = 0;  // 1 once a COMBO file could not be opened
};
extern Kirn_Prompt_Definition_Record Kirn_Prompt_Definition;
