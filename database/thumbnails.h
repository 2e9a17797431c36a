#pragma once
// The thumbnail file (.TTA, unit 43) beside a drawing store: record 1 is
// the index (word e+1: the picture of entry e; negative: deleted), then
// the pictures.
#include <string>

// Mode 2 forms the name (a missing file gives an empty index in memory);
// mode 3 opens the existing file and reads its index.
void Open_Thumbnail_File(int mode, int& failed);
// Writes the picture of the drawing being saved.
void Save_Thumbnail(int saveMode);
// The thumbnail file's name into text slot 1.
void Thumbnail_File_Name();
// Marks entry e's picture deleted.
void Delete_Thumbnail(int entry);
// Exchanges the pictures and the part lists of two entries.
void Swap_Thumbnail(int a, int b);
// The thumbnails of a cleaned store; result 1 done, 0 not done.
void Clean_Thumbnails(const std::string& oldStore, const std::string& newStore,
                      const int* oldEntries, int count, int renumber, int& result);
