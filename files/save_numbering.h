#pragma once
#include <string>
// The renumbering of a save: per class the new number of each old number
// (0 not written), kept in the database's integer work arrays.
namespace yv::drawing {
// New number of entity n of class cls (1..7), 0 when it is not written.
int newNumber(int cls, int n);
void setNewNumber(int cls, int n, int value);
// The entry itself, sign and all (0 for a class or number out of range).
int numberEntry(int cls, int n);
// True when entity n of class cls is written under a number of its own (a
// merged point or a duplicate is written as the entity it joins).
bool isWritten(int cls, int n);
// While set the numbering keeps only the entities of the current selection.
void setSelectionSave(bool on);
// New layer numbers of the save: position among the written layer records.
int newLayer(int layer);
// The layers written, in order (layer numbers).
const int* writtenLayers(int& count);
// Numbers layers for the full layout (every defined layer) or the compact
// layout (layers some written entity uses).
void numberLayers(bool compact);
// The symbol file of each new index (1 .. count).
int symbolFileOfNewIndex(int k);
int newSymbolFileIndex(int file);
// Layer word with its layer replaced by the new layer number.
int remapLayerWord(int layerWord);
// The highest number of a class before the save's renumbering.
int oldHighest(int cls);
// The text of a symbol or a dimension text reference.
std::string storedText(int ref);
}  // namespace yv::drawing
