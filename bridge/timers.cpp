// The program's numbered timers: they run on the drawing window, whose
// procedure does each one's work when it ticks.
#include <algorithm>

#include "bridge/timers.h"

#include "base/plotter_port.h"
#include "base/system_services.h"
#include "graphics/device_records.h"
#include "platform/window/window.h"

namespace {
constexpr int kMinTenths = 1, kMaxTenths = 10000;
constexpr int kMillisecondsPerTenth = 100;
constexpr int kTimerRefused = 10;

pl::Window timerWindow() { return pl::Window{Device_State.window}; }
}  // namespace

void tmSetTimer(int timer, int tenths, int& status) {
  const int period = std::clamp(tenths, kMinTenths, kMaxTenths);
  // While a timer runs, a stalled plotter holds a byte write only briefly.
  Plotter_Port_State.retryCount = kPlotterRetriesWhileTimed;
  yv::SystemServiceLog& log = yv::systemServiceLog();
  log.timer = timer;
  log.timerTenths = period;
  log.timerRunning = true;
  const bool started = Device_State.window != 0 &&
                       pl::setTimer(timerWindow(), static_cast<std::uintptr_t>(timer),
                                    static_cast<unsigned>(period * kMillisecondsPerTenth)) != 0;
  if (!started) {
    status = kTimerRefused;
    Plotter_Port_State.retryCount = kPlotterRetries;
  }
}

void tmKillTimer(int timer) {
  Plotter_Port_State.retryCount = kPlotterRetries;
  if (Device_State.window != 0) pl::killTimer(timerWindow(), static_cast<std::uintptr_t>(timer));
  if (yv::systemServiceLog().timer == timer) yv::systemServiceLog().timerRunning = false;
}
