// Opcodes 540-549: of these only opcode 544 runs here, the album page of
// a folder with the program's option and layout words; every other opcode
// of the group says it is not built and ends the run.
#include <string>

#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/album_page.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;

constexpr int kAlbumPage = 544;
constexpr std::size_t kFolderChars = 256;

// 544: pops l and o; the folder's string stays on the stack.
void albumPage() {
  const int layoutWord = popInt();
  const int optionWord = popInt();
  std::string folder = yv::kirn::poolText(getInt(Kirn_Machine.sp));
  if (folder.size() > kFolderChars) folder.resize(kFolderChars);
  Photo_Album_Command(folder, optionWord, layoutWord);
}

}  // namespace

void Kirn_Ops_540() {
  if (Kirn_Machine.opcode == kAlbumPage) {
    albumPage();
    return;
  }
  Kirn_Opcode_Not_Built();
}
