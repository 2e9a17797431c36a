#pragma once
// Non-graphic attributes on entities: the records of their chains.

// Rewrites the head attribute record of entity n of class cls (null head or
// a head of code 0: clears it to zeros), journalling the old head first.
void Put_NGA_Head(int cls, int n, const int* head);
// Sets the integer attribute attr (record code attr + 10000) of entity
// `number` of class `kind` to value, appending the record when the chain has
// none; journalled as 809 with the old value (0 when appended).
void Put_NGA_Number(int kind, int number, int attr, int value);
// Exchanges the head records of entities a and b of one class, so that each
// takes all attributes of the other; writes no journal record (the caller
// journals the exchange as a whole).
void Swap_NGA_Chains(int kind, int a, int b);
