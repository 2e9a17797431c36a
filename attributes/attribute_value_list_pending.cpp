/*
 * Answers each call with result 0 and leaves the other arguments untouched.
 */
#include "attributes/attribute_value_list.h"
#include "base/pending.h"

void Collect_Attribute_Values(int&, int&, std::string&, int&, int&, int& result) {
  YV_PENDING();
  result = 0;
}
