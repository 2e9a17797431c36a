#pragma once
// The running entity counts around bulk work, and the option-panel and
// input-line state the prompts keep.

// The counts off; nothing counts the nesting.
void Progress_Counts_Off();
// The counts on, unless a KIRN program asked for quiet or a reference
// symbol's drawing is being drawn.
void Progress_Counts_On();
// At start-up: no input pending, no remembered pick positions.
void Reset_Option_Panel_State();
// 1 while the input-line reader waits for an answer.
int Input_Pending();
