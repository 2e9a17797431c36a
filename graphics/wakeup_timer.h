#pragma once
// A one-shot wake-up of the drawing window: its delay timer posts one timer
// message after the milliseconds, so a pump that blocks in the message queue
// runs its idle work again.
void start_wakeup_timer(int milliseconds);
