#pragma once
// Handling what the window system has queued, without waiting for more.

// Handles every message queued now (at most 1024, so that a window that
// keeps posting to itself cannot hold the caller); the quit request stays
// queued for the program's own loop.
void handle_queued_messages();
