#pragma once
// Non-graphic attributes on entities: the records of their chains.
#include <string>
#include <vector>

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

// The attribute numbers of every record of the entity's chain in chain
// order (number records reduced by 10000, emptied texts included); count
// the number of them. The list is resized to hold the whole chain.
void List_NGA_Codes(int kind, int number, std::vector<int>& list, int& count);
// flag becomes 1 when a matching attribute exists, else 0: attr 1 to 10000
// a text of exactly `length` characters equal to text; attr negative a text
// of at least `length` characters that contains text (|attr| the number);
// attr above 10000 a number record equal to the value passed in flag.
void Match_NGA_Value(int kind, int number, int attr, const std::string& text, int length,
                     int& flag);
// value becomes 1 when a record with exactly this code and value is in the
// entity's chain, else 0.
void Has_NGA_Record(int kind, int number, int code, int& value);
// Copies every attribute of entity (kindA, numberA) to entity (kindB,
// numberB) as Copy_Entity_NGA does within one kind.
void Copy_NGA_Across_Kinds(int kindA, int kindB, int numberA, int numberB);
// The same for two entities named by program entity words.
void Copy_NGA_By_Entity_Word(int wordFrom, int wordTo);
