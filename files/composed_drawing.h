#pragma once
// A composed drawing (the composition of Sub_Drawing_Table) as the chain of
// an entry of the drawings directory ("DRWG") of a drawing store, and the
// File commands that save and open it.
//
// Chain words, in order: the version 970; the paper code (one text word);
// sheet width and height (doubles); the placement count n and the pen label
// count m; per placement the word -w and the store path in w text words
// (w 16, 32 or 64), view name words 1-2, sub-drawing name words 1-2, the
// version word plus 100000 times the view code (with the version word's
// sign), scale, x and y (doubles, signs kept) and, for a version word above
// 900, the 64 words of its pen table; per pen label 3 text words; the word
// n * 12 and per placement name words 3-8 of its view name and of its name,
// alternating.
#include <string>
#include <vector>

#include "database/sub_drawing_table.h"

namespace yv::composition {
inline constexpr int kChainVersion = 970;
inline constexpr int kSingleRealsVersion = 500;  // followed by the code, single reals
inline constexpr int kLowFirstVersion = 510;     // doubles low half first
inline constexpr int kHighestVersionWord = 9999;
inline constexpr int kShortPaths = 16, kMediumPaths = 32, kLongPaths = 64;  // text words
inline constexpr int kViewCodeFactor = 100000;
inline constexpr int kHighestViewCode = 30;
inline constexpr int kTailWordsPerPlacement = 12;
inline constexpr int kLeadNameWords = 2;
// Messages.
inline constexpr int kNothingToSave = 142, kSavedMessage = 352, kLoadedMessage = 353;
inline constexpr int kNotEmptyMessage = 122, kUnreadableMessage = 397, kPathMessage = 623;

// Text words of a store path of that trimmed length.
int pathWords(int length);
// Writes the table as a chain through the full-layout writer, from the
// current word position of the chosen entry, and ends the chain; the status
// is Store_Io_Error.
void writeChain();
// Reads a chain from the current record (word position 999) into the table.
// 0 read; 1 refused: the table and the pen tables stay as they were and a
// message names the chain's first record.
int readChain();
}  // namespace yv::composition

// File > Save As > Drawing: the composition into an entry of the drawings
// directory of a store the user chooses.
void Save_Composed_Drawing();
// File > Open > Drawing: mode above 0 uses the open store; mode below 2
// lets the user pick the entry (else the current record is read).
void Open_Composed_Drawing(int mode);
namespace yv::composition {
// STORE|NAME: the placement's store without a trailing ".DTA", "|" and the
// sub-drawing's name (PLANS|GROUND FLOOR).
std::string placementName(const Sub_Drawing_Placement& p);
// The lines of the composition's listing; a placement whose sub-drawing is
// gone from its store is made inactive (its x negative) on the way.
std::vector<std::string> listingLines();
}  // namespace yv::composition
namespace yv::composition {
// Whether the store of the placement may be opened: a composition read from
// a store names its placements' stores, which are confined to the folders
// it may name (files/confined_names.h); one composed here names only stores
// the user chose.
bool placementMayOpen(const Sub_Drawing_Placement& p);
}  // namespace yv::composition
// Lists the composition in the message window and marks placements whose
// sub-drawing is gone from its store as inactive (status 0).
void List_Drawing_Composition(int& status);
