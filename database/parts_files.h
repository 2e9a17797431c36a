#pragma once
// The parts library (.PTA, unit 41) beside a drawing store and the working
// parts file (unit 42): 512-byte direct records; record 1 is the header
// (word w: the first directory record of entry w's part list; word 128:
// the highest record in use).
#include <array>
#include <string>
#include <vector>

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

// What the part transfers remember between calls, emptied with the working
// file by every new drawing.
struct Parts_Lists_Record {
  // Names (32 characters, upper-cased) of the parts copied into the working
  // file.
  std::vector<std::string> loadedParts;
  // Beside each loaded part: "store|entry" of the drawing it came from.
  std::vector<std::string> loadedFrom;
  // Store name and entry of the drawings whose parts are in the working file.
  struct Loaded_Drawing {
    std::string store;
    int entry = 0;
  };
  std::vector<Loaded_Drawing> loadedDrawings;  // at most 10
  // During a save: the names the drawing's reference symbols use.
  std::vector<std::string> usedParts;
  int collecting = 0;
  int leftOut = 0;
  // The last library asked for and whether that request failed.
  std::string lastRequest;
  int lastRequestFailed = 0;
  // The files open on units 41 and 42.
  std::string libraryName;
  std::string workingName;
  // The store and entry of the top-level drawing (outside reference symbols).
  std::string topStore;
  int topEntry = 0;
};
extern Parts_Lists_Record Parts_Lists;

namespace yv::parts {
// The library of a store: the name before any "|", completed, with "PTA"
// for its last three characters.
std::string libraryNameOf(const std::string& storeName);
// A name a reference symbol drawn during the used-parts collection reports.
void noteUsedPart(const std::string& name);
// Writes the open library's header back as record 1 and closes unit 41.
void writeLibraryHeader(int& failed);
}  // namespace yv::parts
