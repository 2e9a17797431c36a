#pragma once
// The editor's text blocks in the drawing: their texts and border lines
// found by the block records, the group numbers, a block deleted and a
// block read back as an exchange record.
#include <vector>

#include "symbols/editor_block_records.h"

std::vector<int> Find_Marked_Texts();
std::vector<int> Find_Marked_Lines();
// Whether a text of a block shows on the layers as they are.
int Any_Text_Block();
// The group's texts by line number and its border lines by index.
std::vector<int> Texts_Of_Group(int group);
std::vector<int> Lines_Of_Group(int group);
// The smallest group number no block uses.
int Next_Free_Group();
// Each entity highlighted, then deleted with its image in the journal.
void Delete_Symbols(const std::vector<int>& list);
void Delete_Lines(const std::vector<int>& list);
// The group's texts and then its border lines deleted, every layer on; a
// group without texts is left alone.
void Delete_Text_Block_Entities(int group);
// The block as an exchange record; its valid flag is 0 when the block's
// first text cannot be read (the user is told why).
void Read_Text_Block(Editor_Exchange_Record* out, int group);
