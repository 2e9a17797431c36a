#pragma once
// The messages a test shows read back from the text window, with the
// installed prompt file's texts.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"

namespace yv::test {

inline void usePromptFile() {
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
}

// How many text window lines hold message n's text.
inline int linesWithMessage(int n) {
  const std::string text = yv::messageUsed(n);
  int count = 0;
  for (const std::string& l : yv::textWindowLines())
    if (!text.empty() && l.find(text) != std::string::npos) ++count;
  return count;
}

}  // namespace yv::test
