#pragma once
// The walkers over the part lists of the parts library and the working
// parts file, and the record-by-record copy of one chain between them.
#include <functional>
#include <string>
#include <string_view>

#include "database/parts_records.h"

namespace yv::parts {
// Where a walk stands: a directory record and a slot; (0, 14) stands before
// the first slot of a list. `visited` counts directory records read, so that
// a list whose links loop is caught.
struct List_Cursor {
  int record = 0;
  int slot = kSlots;
  int visited = 0;
};

// A failed walk or copy: the I/O status (0 none) and what was reported.
struct Walk_Failure {
  int status = 0;
};

// Moves to the next directory record of list w (1..127), creating it when
// `create` and none follows. False at the end of the list, or on a failure
// (failure.status set, reported with the trace text and the file name).
bool nextDirectory(Parts_File_State& file, int w, List_Cursor& at, bool create,
                   std::string_view trace, std::string_view fileName, Walk_Failure& failure);
// The next part of a library list (positive first record, name not ending
// the list).
bool nextLibraryEntry(Parts_File_State& file, int w, List_Cursor& at, std::string_view trace,
                      std::string_view fileName, Walk_Failure& failure);
// The next unmarked working part (first record positive, below 10000000)
// whose name passes `used`.
bool nextUsedWorkEntry(Parts_File_State& file, List_Cursor& at,
                       const std::function<bool(const std::string&)>& used, std::string_view trace,
                       std::string_view fileName, Walk_Failure& failure);
// The next free slot of the working list, directory records created as
// needed.
bool nextFreeWorkSlot(Parts_File_State& file, List_Cursor& at, std::string_view trace,
                      std::string_view fileName, Walk_Failure& failure);

// The source of a chain copy: a chain following its links from `first`, or
// a part file (records 1, 2, 3 ...). `highest` bounds the records a chain
// may name (0: no bound, the end of the file ends it).
struct Chain_Source {
  int unit = 0;
  int first = 1;
  bool partFile = false;
  int highest = 0;
  std::string name;
};
// Copies the source chain into the target from its current record, reusing
// the records of an old chain there. False on a failure (reported; the
// records already written stay).
bool copyChain(const Chain_Source& source, Parts_File_State& target, std::string_view trace,
               std::string_view targetName, Walk_Failure& failure);
// The same with every record going to the target's highest + 1 (a dense
// copy for a library being rebuilt).
bool copyChainDense(const Chain_Source& source, Parts_File_State& target, std::string_view trace,
                    std::string_view targetName, Walk_Failure& failure);
}  // namespace yv::parts
