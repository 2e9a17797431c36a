#pragma once
// Where a drawing is written or read, and what a save writes: the store and
// entry (or the file of its own) are handed to the writer and the reader,
// which never take them from the current drawing's names or the open store.
#include <string>

namespace yv::drawing {

// The target or source of a chain: an entry of a drawing store, or a file of
// its own (a backup, a part file) when the entry is empty.
struct Drawing_Place {
  std::string store;  // the store's path, or the file's name
  std::string entry;  // the entry's name in the store's sub-drawings
  // The caller has opened it on the store unit and set the chain's first
  // record (the entry chosen through the directory dialog, a backup or part
  // file opened by name). Otherwise the writer or reader opens the store by
  // its path, takes the entry by its name and closes the store afterwards.
  bool opened = false;
};

// What a save writes and how it ends.
struct Write_Options {
  bool full = true;         // the full layout, else the compact one
  bool askOptions = false;  // the save option dialog is shown, else its defaults hold
  bool selection = false;   // what the user selects is written, else the whole drawing
  bool closeStore = true;   // the store is closed (its index written) after the chain
  bool nameBlock = false;   // the chain opens with the names of the drawing it holds
};

// The options an integer save mode stands for: a last digit 1 the whole
// drawing with the default save options, any other the option dialog (and,
// in the full layout, a selection); 1 to 10 a store entry, closed after the
// chain; 11 to 20 a part file in the full layout; 21 to 99 the compact
// layout; 101 and above a backup, its chain opening with the name block.
Write_Options writeOptionsForMode(int mode);

}  // namespace yv::drawing
