#pragma once
// The numbered timers of the drawing window (its procedure does their work),
// periods in tenths of a second (1..10000); what was last asked is kept in
// yv::systemServiceLog().

// Status 10 when the timer cannot be started (also without a drawing window).
void tmSetTimer(int timer, int tenths, int& status);
void tmKillTimer(int timer);
