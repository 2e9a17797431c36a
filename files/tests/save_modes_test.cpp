// Each integer save mode the save routines take stands for named options:
// the layout, the option dialog, the selection, the store closed after the
// chain and the name block of backups.
#include <gtest/gtest.h>

#include "files/drawing_place.h"

namespace {

using yv::drawing::Write_Options;
using yv::drawing::writeOptionsForMode;

// One mode with the five options expected of it; meaning serves only the failure messages.
struct Mode_Case {
  int mode;
  bool full, askOptions, selection, closeStore, nameBlock;
  const char* meaning;
};

TEST(SaveModes, EachOldModeMeansItsNamedOptions) {
  // The modes stand at the edges where an option changes: the store is closed up to 10 and not
  // from 11, the layout is compact from 21 to 99 and full again from 100, and the name block
  // begins at 101. Modes ending in 1 (1, 11, 21, 101) ask nothing and take the whole drawing. The
  // compact modes 22 and 99 ask, but take no selection.
  const Mode_Case cases[] = {
      {1, true, false, false, true, false, "Save As: the whole drawing into a store entry"},
      {2, true, true, true, true, false, "Save As (Modified): the selection into a store entry"},
      {10, true, true, true, true, false, "the last mode that closes the store"},
      {11, true, false, false, false, false, "the whole drawing into a full-layout part file"},
      {12, true, true, true, false, false, "a selection into a full-layout part file"},
      {20, true, true, true, false, false, "the last full-layout part-file mode"},
      {21, false, false, false, false, false, "a compact part file, the whole drawing"},
      {22, false, true, false, false, false, "a compact part file with the option dialog"},
      {99, false, true, false, false, false, "the last compact mode"},
      {100, true, true, true, false, false, "full layout, no name block yet"},
      {101, true, false, false, false, true, "a backup: the whole drawing with its names"},
      {102, true, true, true, false, true, "a backup mode that asks"},
  };
  for (const Mode_Case& c : cases) {
    const Write_Options o = writeOptionsForMode(c.mode);
    // EXPECT rather than ASSERT, so one wrong option doesn't hide the others of the same mode.
    EXPECT_EQ(o.full, c.full) << c.mode << ": " << c.meaning;
    EXPECT_EQ(o.askOptions, c.askOptions) << c.mode << ": " << c.meaning;
    EXPECT_EQ(o.selection, c.selection) << c.mode << ": " << c.meaning;
    EXPECT_EQ(o.closeStore, c.closeStore) << c.mode << ": " << c.meaning;
    EXPECT_EQ(o.nameBlock, c.nameBlock) << c.mode << ": " << c.meaning;
  }
}

}  // namespace
