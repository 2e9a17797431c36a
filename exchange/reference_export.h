#pragma once
// The reference symbols of the export: each an INSERT of the block of the
// drawing it names, and the reference pass that fills those blocks after
// the main walk (slot 2).
#include <map>
#include <set>
#include <string>

// What the reference symbols of one export share, from the main walk to
// the end of the reference pass.
struct Reference_Export_State_Record {
  // The block of the referenced drawing being written (as registered), or
  // "" while the main walk runs.
  std::string baseName;
  // The blocks each reference block inserts, by their names in the file
  // (upper case): an INSERT that would close a ring is left out.
  std::map<std::string, std::set<std::string>> inserts;
  // Drawings a message has named in this export: each is named once.
  std::set<std::string> named;
};
extern Reference_Export_State_Record Reference_Export_State;

// Symbol n, a reference symbol: status 0 written, 1 left out.
void Export_Reference_Symbol(int n, int& status);
// The block name of a referenced drawing's name.
void Reference_Block_Name(const std::string& name, std::string& blockName, int& length);
void Export_Reference_Drawings(int& status);
// Writes the referenced drawing just loaded into its block.
void Export_Reference_Block();

namespace yv::reference_export {
// The part of a reference text that names its drawing's file or block:
// after the last "\", "/" or ":" in front of the first "|" (an entry name
// after the "|" is kept whole).
std::string baseNameOf(const std::string& name);
// The part file a reference text names (a trailing "|" read as ".DF3"),
// or "" when the text names a store entry or a block.
std::string partFileOf(const std::string& name);
// True when the part file is found where the symbol code looks for it.
bool partFileFound(const std::string& file);
// Message number with the drawing's name, once per drawing in an export.
void sayOnce(int message, const std::string& drawing);
// The name a block has in the file, upper case: what the rings are made of.
std::string blockKey(const std::string& block);
// True when an INSERT of block into the block being written (from) would
// make a block insert itself, directly or through the blocks it inserts.
bool insertsItself(const std::string& from, const std::string& block);
void noteInsert(const std::string& from, const std::string& block);
// Forgets the rings and the names said: the references of an export end.
void endReferences();
}  // namespace yv::reference_export
