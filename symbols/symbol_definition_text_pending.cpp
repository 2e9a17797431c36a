/*
 * Keeps the definition steps callable: reading and storing report failure through failed, while
 * Add_Definition_Word does gather packed points in the shared Symbol_Definition_Buffer, skipping a
 * word equal to previousWord.
 */
#include "base/engine_reset.h"
#include "base/pending.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_file_format.h"

YV_ENGINE_RECORD(Symbol_Definition_Buffer_Record, Symbol_Definition_Buffer);

// Pending: the definition text is not read yet; nothing is read or stored.
void Read_Symbol_Definition_Text(int& failed, int& originX, int& originY, int& connectionX,
                                 int& connectionY, int& width, int, int) {
  YV_PENDING();
  failed = 1;
  // -9999 equals the editor's kNotGiven, so no output passes for a measured point.
  originX = originY = connectionX = connectionY = width = -9999;
}
void Add_Definition_Word(int x, int y, int& previousWord) {
  YV_PENDING();
  const int word = yv::packHalves(x, y);
  if (word == previousWord) return;
  previousWord = word;
  Symbol_Definition_Buffer.words.push_back(word);
}
void Store_Symbol_Definition(int, int& failed) {
  YV_PENDING();
  failed = 1;
}
