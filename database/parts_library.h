#pragma once
// The parts library of the drawing stores: named parts (blocks) kept as
// part files, which reference symbols "??NAME" show.
#include <string>
#include <string_view>

// found 1 when the library holds a part of that name; the store reader is
// then positioned at its first record.
void Find_Library_Part(std::string_view name, int& found);
// Adds the part file under the name.
void Add_Library_Part(std::string_view name, const std::string& file);
// While blocks are collected for a library: the name is one of them.
void Note_Referenced_Block(std::string_view name);
