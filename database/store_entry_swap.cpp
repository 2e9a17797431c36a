// Exchanging two entries of one directory of a drawing store: their 18
// index words, and for sub-drawings their pictures and part lists.
#include <utility>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_directory.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "database/thumbnails.h"

using namespace yv::store;

namespace {
constexpr int kNote1 = 3642, kNote2 = 3643, kAnotherQuestion = 731;
constexpr int kFirstSubTitle = 3637, kFirstDrawingTitle = 3639;
constexpr int kSecondSubTitle = 3638, kSecondDrawingTitle = 3640;
}  // namespace

void Swap_Store_Entries(int selector) {
  Open_Message_Window();
  Show_Message(kNote1);
  Show_Message(kNote2);
  Show_Messages_And_Wait();
  int st = 0;
  Choose_Store_File(1, st);
  if (st != 0) return;
  const int directory = selector == 2 ? kSubDirectory : kDrawingDirectory;
  for (;;) {
    int a = 0, pickedA = 0;
    Pick_Store_Entry(a, directory, pickedA, 0,
                     directory == kSubDirectory ? kFirstSubTitle : kFirstDrawingTitle);
    if (pickedA == 0) break;
    int b = 0, pickedB = 0;
    Pick_Store_Entry(b, directory, pickedB, 0,
                     directory == kSubDirectory ? kSecondSubTitle : kSecondDrawingTitle);
    if (pickedB == 0) continue;  // start again with the first
    // Pictures and part lists belong to sub-drawing entries only.
    if (directory == kSubDirectory) Swap_Thumbnail(a, b);
    for (int r : entryRows(directory)) std::swap(Store_Index.at(r, a), Store_Index.at(r, b));
    if (Ask_Yes_No(kAnotherQuestion, 0) != 1) break;
  }
  Select_Output_Area(1);
  Close_Store(1);
}
