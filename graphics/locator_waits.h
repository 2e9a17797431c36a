#pragma once
// The engine's by-reference locator waits and polls, and the wait for a
// typed blank.
int wait_locator(int& code);
int poll_locator(int& code);
int wait_locator_or_key(int& code);
// The locator at the pixels of the event just taken: reading the locator
// handles a message first, which may already move the pointer on.
void read_event_locator(double& x, double& y, int& outside);
// Takes typed characters until one is a blank, waiting in the message queue
// while none is typed.
int wait_for_space();
// True when no user can answer a wait: the window system runs without a
// display (tests), so a wait for a button would never end by itself.
bool no_user_can_answer();
