#pragma once
// The folder the next DWG output goes to, made on demand: the batch export
// writes each store's sub-drawings into a folder named after the store.
#include <string>

struct Export_Folder_Record {
  std::string dwgFolder;  // the folder of the next DWG output; empty: none chosen
};
extern Export_Folder_Record Export_Folder;

// Creates the folder of path (its first length characters) and remembers
// it as the folder of the next DWG output. status 0 when the folder was
// created or already exists, otherwise the creation's error code (the
// folder is then not remembered).
void Make_Export_Folder(const std::string& path, int length, int& status);
