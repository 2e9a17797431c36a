// The program's numbered timers: they run on the drawing window, whose
// procedure does each one's work when it ticks.
#include <algorithm>

#include "bridge/timers.h"

#include "base/plotter_port.h"
#include "base/small_system_services.h"
#include "bridge/startup_services.h"
#include "graphics/device_records.h"
#include "platform/window/window.h"

namespace {
constexpr int kMinTenths = 1, kMaxTenths = 10000;
constexpr int kMillisecondsPerTenth = 100;
constexpr int kTimerRefused = 10;
constexpr int kMainTimer = 3;
constexpr int kTimer5 = 5, kTimer5Milliseconds = 30;
constexpr int kTimer1 = 1, kTimer1MaxTenths = 65, kTimer1StopAbove = 13;
constexpr int kTimer6 = 6, kTimer6MaxHundredths = 650, kMillisecondsPerHundredth = 10;

pl::Window timerWindow() { return pl::Window{Device_State.window}; }

// Starts the timer with a period in milliseconds; false when it cannot run.
bool startTimer(int timer, int milliseconds) {
  return Device_State.window != 0 && pl::setTimer(timerWindow(), static_cast<std::uintptr_t>(timer),
                                                  static_cast<unsigned>(milliseconds)) != 0;
}
}  // namespace

void tmSetTimer(int timer, int tenths, int& status) {
  const int period = std::clamp(tenths, kMinTenths, kMaxTenths);
  // While a timer runs, a stalled plotter holds a byte write only briefly.
  Plotter_Port_State.retryCount = kPlotterRetriesWhileTimed;
  if (!startTimer(timer, period * kMillisecondsPerTenth)) {
    status = kTimerRefused;
    Plotter_Port_State.retryCount = kPlotterRetries;
  }
}

void tmKillTimer(int timer) {
  Plotter_Port_State.retryCount = kPlotterRetries;
  if (Device_State.window != 0) pl::killTimer(timerWindow(), static_cast<std::uintptr_t>(timer));
}

std::optional<unsigned> tmTimerInterval(int timer) {
  if (Device_State.window == 0) return std::nullopt;
  return pl::timerInterval(timerWindow(), static_cast<std::uintptr_t>(timer));
}

void tmStartMainTimer() { startTimer(kMainTimer, std::max(1, yv::timer3Interval())); }

void tmStartTimer5() { startTimer(kTimer5, kTimer5Milliseconds); }

void tmStartTimer1(int tenths, int& status) {
  tmSetTimer(kTimer1, std::clamp(tenths, kMinTenths, kTimer1MaxTenths), status);
  if (status == kTimerRefused) Timer_Hook();
}

void tmStartTimer6(int hundredths) {
  startTimer(kTimer6, std::clamp(hundredths, 1, kTimer6MaxHundredths) * kMillisecondsPerHundredth);
}

void tmStopTimer1(int argument) {
  if (argument > kTimer1StopAbove) tmKillTimer(kTimer1);
}
