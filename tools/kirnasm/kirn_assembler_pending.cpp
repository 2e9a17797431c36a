#include "tools/kirnasm/kirn_assembler.h"

namespace yv::kirnasm {

// The assembler is not built yet.
Assembly assemble(std::string_view) {
  Assembly a;
  a.error = "line 0: the assembler is not built yet";
  return a;
}

bool assembleFile(const std::string&, const std::string&, std::string& error) {
  error = "line 0: the assembler is not built yet";
  return false;
}

}  // namespace yv::kirnasm
