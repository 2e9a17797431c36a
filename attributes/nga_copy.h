#pragma once
// Copies of non-graphic attributes and the remap of packed attribute words.

// Copies the non-graphic attributes of entity from to entity to (same class).
void Copy_Entity_NGA(int cls, int from, int to);
// Remaps the index half of a packed attribute word of attribute classes 9
// to 17.
void Remap_Attribute_Index(int& styleWord, int cls);
