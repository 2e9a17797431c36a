#pragma once
// The DDE server "Yorvane".

// Registers the service; on failure its own box, and the program goes on.
void ddeInit();
void ddeClose();
