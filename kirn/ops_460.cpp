// Opcodes 460-469: of these only opcode 467's album commands run here (a
// page from a folder the user chooses with every option asked, the
// exchange of two pictures and the compaction); every other opcode and
// selector of the group says it is not built and ends the run.
#include <string>

#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr int kSpecialCommands = 467;
constexpr int kArguments = 7;  // c, w, four reals and &v
constexpr int kPhotoAlbum = 26, kSwapPictures = 27, kCompactAlbum = 28;
constexpr int kAskEverything = -1;

using Album_Command = void (*)();
struct Album_Selector {
  int selector;
  Album_Command run;
};
constexpr Album_Selector kAlbumSelectors[] = {
    {kPhotoAlbum, [] { Photo_Album_Command(std::string(), kAskEverything, kAskEverything); }},
    {kSwapPictures, Swap_Album_Pictures_Command},
    {kCompactAlbum, Compact_Album_Command},
};

Album_Command albumCommand(int selector) {
  for (const Album_Selector& s : kAlbumSelectors)
    if (s.selector == selector) return s.run;
  return nullptr;
}

// 467: pops &v, the four reals, w and c; v is read first and written back.
void specialCommand() {
  const Album_Command run = albumCommand(getInt(Kirn_Machine.sp - (kArguments - 1)));
  if (run == nullptr) {
    Kirn_Opcode_Not_Built();
    return;
  }
  const int address = popInt();
  const int v = getInt(address);
  for (int i = 0; i < 4; ++i) popReal();
  popInt();
  popInt();
  run();
  putInt(address, v);
}

}  // namespace

void Kirn_Ops_460() {
  if (Kirn_Machine.opcode == kSpecialCommands) {
    specialCommand();
    return;
  }
  Kirn_Opcode_Not_Built();
}
