#include "graphics/device_services.h"

#include "platform/window/window.h"

void handle_message_no_wait() {
  pl::Message m;
  if (pl::peekMessage(m)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

int input_pending() {
  pl::Message m;
  return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep) ? 1 : 0;
}
