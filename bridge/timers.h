#pragma once
#include <optional>
// The numbered timers of the drawing window (its procedure does their work),
// periods in tenths of a second (1..10000).

// Status 10 when the timer cannot be started (also without a drawing window).
void tmSetTimer(int timer, int tenths, int& status);
void tmKillTimer(int timer);
// Timer 3 with the start-up's interval (yv::setTimer3Interval, 300 ms unless
// set).
void tmStartMainTimer();
// Timer 5 at 30 ms.
void tmStartTimer5();
// Timer 1 every 1 to 65 tenths of a second (clamped); when it cannot be
// started, status 10 and Timer_Hook.
void tmStartTimer1(int tenths, int& status);
// Timer 6 every 1 to 650 hundredths of a second (clamped).
void tmStartTimer6(int hundredths);
// Stops timer 1 when the argument is above 13.
void tmStopTimer1(int argument);
// The interval in milliseconds of the timer while it runs on the drawing
// window; none when it does not run.
std::optional<unsigned> tmTimerInterval(int timer);
