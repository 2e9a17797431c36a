// Opcodes 300-309: the environment variables of the process (308); the
// others do nothing.
#include <string>

#include "base/fixed_text.h"
#include "graphics/device_services.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

using namespace yv::kirn;

namespace {

// The longest variable name the environment is asked for.
constexpr std::size_t kNameLimit = 255;

// 308: the variable's value (empty when it is not set) as a new string.
void environmentValue() {
  const int resultAddress = popInt();
  std::string name(yv::trimmedRight(poolText(popInt())));
  if (name.size() > kNameLimit) name.resize(kNameLimit);
  std::string value;
  if (!name.empty()) copy_env_value(name, value);
  putInt(resultAddress, newPoolString(value));
}

}  // namespace

void Kirn_Ops_300() {
  if (Kirn_Machine.opcode == 308) environmentValue();
}
