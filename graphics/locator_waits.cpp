/*
 * Wraps the locator waits and polls so that the code comes back through the argument, the result
 * being a constant 0, and adds a wait for a blank and a locator read tied to one event.
 */
#include "graphics/locator_waits.h"

#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "platform/window/window.h"

int wait_locator(int& code) {
  wait_for_locator(code);
  return 0;
}

int poll_locator(int& code) {
  poll_locator_event(code);
  return 0;
}

int wait_locator_or_key(int& code) {
  wait_for_locator_or_key(code);
  return 0;
}

int wait_for_space() {
  for (;;) {
    char c = 0;
    read_key(c);
    if (c == ' ' || Input_State.quitSeen != 0) return 0;
    // A 0 character alone does not prove that nothing was typed; the wait starts only when the key
    // ring is empty as well.
    if (c == 0 && Input_State.keyRead == Input_State.keyWrite) {
      int wait = 0;
      pump_message(wait);
    }
  }
}

bool no_user_can_answer() { return pl::isHeadless(); }

void read_event_locator(double& x, double& y, int& outside) {
  const int eventX = Device_State.pointerX, eventY = Device_State.pointerY;
  read_locator(x, y, outside);
  // Moves the result back to the event's pixel: with the event at x 100 and the pointer now at
  // 103, x drops by 3. The event position is then stored again for later readers.
  x += eventX - Device_State.pointerX;
  y -= eventY - Device_State.pointerY;  // device y grows upwards
  Device_State.pointerX = eventX;
  Device_State.pointerY = eventY;
}
