#pragma once
// What a save writes: the layout, the part of the drawing and how the
// store ends, as named options.
#include <string>

namespace yv::drawing {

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
