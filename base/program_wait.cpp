#include "base/program_wait.h"

#include "base/engine_reset.h"
#include "platform/window/messages.h"

YV_ENGINE_RECORD(Waiting_For_Program_Record, Waiting_For_Program);

namespace yv {

bool inputWhileWaiting(std::uint32_t message) {
  namespace msg = pl::msg;
  if (message >= msg::firstKey && message <= msg::lastKey) return true;
  if (message > msg::mouseMove && message <= msg::lastMouse) return true;
  return message == msg::command || message == msg::sysCommand;
}

bool dropWhileWaiting(std::uint32_t message) {
  return Waiting_For_Program.waiting != 0 && inputWhileWaiting(message);
}

}  // namespace yv
