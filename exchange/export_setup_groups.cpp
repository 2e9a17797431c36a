/*
 * Builds kit groups of one code and one value each, from which setPoint makes up a point.
 */
#include <algorithm>

#include "exchange/export_setup_parts.h"

namespace yv::export_setup {

adGroup realGroup(int code, double value) {
  adGroup g;
  g.code = code;
  g.real = value;
  return g;
}

adGroup intGroup(int code, long value) {
  adGroup g;
  g.code = code;
  g.integer = value;
  return g;
}

adGroup textGroup(int code, const std::string& value) {
  adGroup g;
  g.code = code;
  g.text = value;
  return g;
}

void setPoint(std::vector<adGroup>& groups, int code, double x, double y, double z, bool withZ) {
  // Z goes even when withZ is false: for code 10, old groups 10, 20 and 30 are removed and only 10
  // and 20 return.
  std::erase_if(groups, [code](const adGroup& g) {
    return g.code == code || g.code == code + 10 || g.code == code + 20;
  });
  groups.push_back(realGroup(code, x));
  groups.push_back(realGroup(code + 10, y));
  if (withZ) groups.push_back(realGroup(code + 20, z));
}

}  // namespace yv::export_setup
