#pragma once
// The parts library (.PTA, unit 41) beside a drawing store and the working
// parts file (unit 42): 512-byte direct records; record 1 is the header
// (word w: the first directory record of entry w's part list; word 128:
// the highest record in use).
#include <array>
#include <string>

// One open parts file: its unit, header and buffers, and the record the
// next chain record goes to.
struct Parts_File_State {
  int unit = 0;
  std::array<int, 128> header{};
  std::array<int, 128> data{};
  std::array<int, 128> directory{};
  int current = 0;
};
extern Parts_File_State Parts_Library_File;  // unit 41
extern Parts_File_State Work_Parts_File;     // unit 42

// Opens the library of the store (create 0 read, 1 anew, 2 for update,
// created when missing) and reads its header.
void Open_Parts_Library(std::string& storeName, int mode, int create, int& failed);
// The first record of the working file's part of that name (0: none).
int Find_Work_Part(const std::string& name, int acceptMarked);
// Copies a part file in as a new part unless one of that name exists.
void Add_Part_From_DF3(const std::string& name, const std::string& partFile);
// Copies a part file into the working file as one chain from its current
// record.
void Copy_DF3_To_Temp_Core(const std::string& partFile);
// A compact library for a cleaned store; status 1 done, 0 not done.
void Clean_PTA(const std::string& oldStore, const std::string& newStore, const int* oldEntries,
               int count, int renumber, int& status);

namespace yv::parts {
// Writes the open library's header back as record 1 and closes unit 41.
void writeLibraryHeader(int& failed);
}  // namespace yv::parts
