#pragma once
// Takes the attributes of an entity the user picks (pen, line-style code,
// auxiliary and alternate codes) as the chosen attributes of new entities.
void Take_Entity_Attributes();

namespace yv {
// The pen, line-style code and the two auxiliary codes of entity number of
// the class (and its line type when asked) become the chosen attributes and
// the current ones.
void takeEntityAttributeWords(int kind, int number, bool withLineType);
}  // namespace yv
