/*
 * Both selections set list and found to 0, so callers read an empty result.
 */
#include "base/pending.h"
#include "kirn/kirn_selection_builtins.h"

void Kirn_Select_Entities(int&, int&, int& list, int& found, int&) {
  YV_PENDING();
  list = 0;
  found = 0;
}
void Kirn_Select_By_Attribute(int&, int&, int&, std::string&, int&, int& list, int& found) {
  YV_PENDING();
  list = 0;
  found = 0;
}
