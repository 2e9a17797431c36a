#pragma once
// Text attributes of entities as the editor's text blocks keep them: one
// text stored or read with every layer on, and the entities of a class
// whose attribute holds a value.
#include <string>
#include <vector>

// Every layer on until Layers_Restore gives each its own state back. The
// two pair up; a pair may hold further pairs inside it.
void Layers_All_On();
void Layers_Restore();

// Stores the first `length` characters of text as attribute `number` of
// the entity; texts are kept whole up to the attribute store's longest
// text (kBlockAttributeChars).
void Put_Text_Attribute(int* entity, int cls, int number, const char* text, int length);
// The attribute's text, at most size - 1 characters, terminated ("" when
// the entity has none).
void Get_Text_Attribute(int* entity, int cls, int number, char* buffer, int size);

namespace yv {
inline constexpr int kBlockAttributeChars = 511;
// The attribute's whole text ("" when absent): the one place where block
// records are read from the attribute chain.
std::string blockAttributeText(int cls, int entity, int number);
// Whether the whole text is an integer: an optional '-' and digits only.
bool Parse_Integer_Text(const std::string& text, int& value);
}  // namespace yv

// The entities of the class (2 lines, 5 symbols) shown on the layers as
// they are whose attribute holds the value, in number order. A value of at
// most 20 characters that is an integer is looked for as the number the
// attribute store keeps for it.
std::vector<int> Find_Entities_With_Text_Attribute(int cls, int number, const char* value);
