#include <map>
#include <tuple>

#include "attributes/attribute_values.h"
#include "base/pending.h"

// Pending: the attribute stores are not built yet; the texts are kept in
// memory as given.
namespace {
std::map<std::tuple<int, int, int>, std::string>& values() {
  static std::map<std::tuple<int, int, int>, std::string> table;
  return table;
}
}  // namespace

void Put_NGA(int code, int n, int kind, const std::string& text, int& status) {
  YV_PENDING();
  values()[{code, n, kind}] = text;
  status = 0;
}

namespace yv {
std::string attributeText(int code, int n, int kind) {
  const auto it = values().find({code, n, kind});
  return it == values().end() ? std::string() : it->second;
}
}  // namespace yv
