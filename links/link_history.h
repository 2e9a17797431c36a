#pragma once
// Stepping through the history of the drawings opened by links.

// 2 steps forward; 9 back keeping the hot-link word; any other value back.
void Link_History_Step(int code);
