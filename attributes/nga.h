#pragma once
// Non-graphic attributes on entities: the records of their chains.
#include <string>

// Sets attribute attr (1 to 9999) of entity `number` of class `kind` to the
// first `length` characters of text (blank-padded when text is shorter, at
// most 511 kept). A text of 1 to 15 characters whose non-blank characters
// are digits spelling a value other than 0 is stored as the integer record
// attr + 10000; any other as a text record. The record that already holds
// attr (as text or number) is rewritten in place; otherwise the chain's
// terminator takes the attribute and a new terminator follows. Length 0
// empties an existing attribute (its record stays, value 0) and does nothing
// to an absent one. Journalled as 807 with the old and the new text.
void Put_NGA(int kind, int number, int attr, const std::string& text, int length);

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

// The text of attribute `code` of entity `number` of class `kind`, blank
// padded to 256 characters; length 0 when the entity has none. A numeric
// attribute is given as its digits.
void Get_NGA(int kind, int number, int code, std::string& text, int& length);
