#pragma once
// What a DXF/DWG import tells about one of its blocks (the import answers).
#include <string>
#include <string_view>

// external 1 when the block is an external reference; file the block's
// part-file name (without folder and extension for an internal block).
void Import_Block_Source(std::string_view name, int& external, std::string& file);
// The folder the import writes its blocks into.
std::string Import_Block_Folder();
