/*
 * Placeholder bodies for the keyword calls: after YV_PENDING, no line is an output keyword and
 * running one reports done.
 */
#include "attributes/macro_keywords.h"
#include "base/pending.h"

namespace yv::macro {

bool isOutputKeyword(const std::string&) {
  YV_PENDING();
  return false;
}
Keyword_Outcome runOutputKeyword(const std::string&) {
  YV_PENDING();
  return Keyword_Outcome::done;
}
void applyValueKeyword(const std::string&, int) { YV_PENDING(); }
void startTextSettings() { YV_PENDING(); }

}  // namespace yv::macro
