#pragma once
// The link replacement name: what a link target "$$REPLACE$$" stands for
// while a hot link replaces a picture.
#include <string>

inline constexpr const char* kLinkReplaceTarget = "$$REPLACE$$";

struct Link_Replacement_Record {
  std::string name = std::string(256, ' ');
};
extern Link_Replacement_Record Link_Replacement;

// Clears the link replacement name.
void Clear_Link_Replacement();
