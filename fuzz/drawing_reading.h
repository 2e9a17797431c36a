#pragma once
// The drawing-store side of the fuzz targets: a cleared drawing to read into,
// and a store opened for reading at one of its entries, as File > Open does.
#include <string>

namespace yv::fuzz {

// Directories of a store: the sub-drawings (drawings in either layout) and
// the composed drawings.
inline constexpr int kSubDrawings = 1;
inline constexpr int kComposedDrawings = -1;

// The entry name the seeds are saved under.
inline constexpr const char* kEntryName = "FUZZ";

// Every piece of state a read touches back to a new drawing's: the store
// state, answers and prompt line, the catalogue on the installed prompt
// file, the drawing's stores and counts, the text store, the layers, the
// symbol files and the line types, the text window.
void startFromClearedDrawing();

// Opens the store file for reading and positions the reader at the chain of
// the named entry of the directory. False (and the store closed) when the
// file is no store or has no such entry.
bool openStoreAtEntry(const std::string& file, const std::string& name, int directory);

// Closes the store opened above.
void closeStore();

}  // namespace yv::fuzz
