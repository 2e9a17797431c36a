/*
 * Walks the linked directory records that list the parts and copies the record chains that hold
 * their content. The entry walkers step through the slots and call nextDirectory when a record is
 * used up; it loads the next one into the file state's single directory buffer. A walk therefore
 * needs that buffer untouched between calls, and two walks at once need two states. New records
 * are claimed by raising the highest record in the header in memory, which the caller has to write
 * back.
 */
#include "database/parts_lists.h"

#include <algorithm>

namespace yv::parts {
namespace {

// Returns false so that a caller can report and leave in one statement.
bool fail(Walk_Failure& failure, int status, std::string_view trace, std::string_view name) {
  failure.status = status;
  reportIo(trace, name, status);
  return false;
}

// A read past the end or a link outside the file is a short file: it gets
// the end-of-file status.
constexpr int kShortFileStatus = -1;
// Status given to a list or chain whose links come back on themselves.
constexpr int kLoopStatus = -2;

int highestOf(const Parts_File_State& file) { return file.header[kHighestWord]; }

}  // namespace

bool nextDirectory(Parts_File_State& file, int w, List_Cursor& at, bool create,
                   std::string_view trace, std::string_view fileName, Walk_Failure& failure) {
  // Record 0 means the walk has not begun, so the list head comes from the header; after that the
  // link comes from the directory now in the buffer.
  const int next =
      at.record == 0 ? file.header[static_cast<std::size_t>(w - 1)] : file.directory[kLinkWord];
  if (next != 0) {
    if (next < 0 || next > highestOf(file)) return fail(failure, kShortFileStatus, trace, fileName);
    // No list can have more directory records than the file has records: with a highest record of
    // 6, a seventh read proves a loop.
    if (++at.visited > highestOf(file)) return fail(failure, kLoopStatus, trace, fileName);
    int status = 0;
    readRecord(file.unit, next, file.directory, status);
    if (status != 0) return fail(failure, status, trace, fileName);
    at.record = next;
    at.slot = 0;
    return true;
  }
  if (!create) {
    at.record = 0;
    return false;
  }
  // Claims the record after the highest, in memory only.
  const int made = ++file.header[kHighestWord];
  if (at.record == 0) {
    file.header[static_cast<std::size_t>(w - 1)] = made;
  } else {
    // The old last record gets its link on disk now, because its buffer is cleared just below. The
    // new record is not written here; that is left to the caller once a slot is filled.
    file.directory[kLinkWord] = made;
    int status = 0;
    writeRecord(file.unit, at.record, file.directory, status);
    if (status != 0) return fail(failure, status, trace, fileName);
  }
  file.directory.fill(0);
  at.record = made;
  at.slot = 0;
  return true;
}

bool nextLibraryEntry(Parts_File_State& file, int w, List_Cursor& at, std::string_view trace,
                      std::string_view fileName, Walk_Failure& failure) {
  for (;;) {
    // Past the last slot the next directory record is loaded with slot 0, and the repeated step
    // then lands on slot 1.
    if (++at.slot > kSlots) {
      if (!nextDirectory(file, w, at, false, trace, fileName, failure)) return false;
      continue;
    }
    if (at.record == 0) return false;
    // An unused slot is skipped and does not end the list, as later slots may still hold parts.
    if (slotFirst(file.directory, at.slot) <= 0) continue;
    // A name that begins with a zero byte ends the list; failure.status stays 0, so this reads as
    // a normal end.
    return slotName(file.directory, at.slot)[0] != '\0';
  }
}

bool nextUsedWorkEntry(Parts_File_State& file, List_Cursor& at,
                       const std::function<bool(const std::string&)>& used, std::string_view trace,
                       std::string_view fileName, Walk_Failure& failure) {
  for (;;) {
    // The working file keeps its parts in list 1, whatever drawing they came from.
    if (++at.slot > kSlots) {
      if (!nextDirectory(file, 1, at, false, trace, fileName, failure)) return false;
      continue;
    }
    if (at.record == 0) return false;
    const int first = slotFirst(file.directory, at.slot);
    // Marked parts have a first record at or above the limit, so they are passed over like empty
    // slots.
    if (first <= 0 || first >= kSavedLimit) continue;
    if (used(slotName(file.directory, at.slot))) return true;
  }
}

bool nextFreeWorkSlot(Parts_File_State& file, List_Cursor& at, std::string_view trace,
                      std::string_view fileName, Walk_Failure& failure) {
  for (;;) {
    if (++at.slot > kSlots) {
      if (!nextDirectory(file, 1, at, true, trace, fileName, failure)) return false;
      continue;
    }
    // Only exactly 0 is free; a marked entry is still taken. A directory record just made is all
    // zero, so its first slot ends the search.
    if (slotFirst(file.directory, at.slot) == 0) return true;
  }
}

namespace {

// The record that follows the target's current one (step 2 of the copy):
// the old chain's successor while an old chain is overwritten, else the
// next record at the end of the file.
bool followingRecord(Parts_File_State& target, bool sourceGoesOn, int& next, std::string_view trace,
                     std::string_view targetName, Walk_Failure& failure) {
  const int highest = highestOf(target);
  // At or past the highest record there is no old chain to follow, so the next record is simply
  // one further on.
  if (target.current >= highest) {
    next = target.current + 1;
    return true;
  }
  Record old{};
  int status = 0;
  readRecord(target.unit, target.current, old, status);
  // An end-of-file status is negative and only means that there is no old link to reuse; real I/O
  // errors are positive.
  if (status > 0) return fail(failure, status, trace, targetName);
  next = status == 0 ? chainLink(old) : 0;
  // An old link outside the file cannot be reused: the chain grows at the end.
  if (next < 0 || next > highest) next = 0;
  // If the old chain is 4, 6 in a file of 9 records and the source has four, the copy goes to 4,
  // 6, 10 and 11.
  if (next == 0 && sourceGoesOn) next = highest + 1;
  return true;
}
}  // namespace

bool copyChain(const Chain_Source& source, Parts_File_State& target, std::string_view trace,
               std::string_view targetName, Walk_Failure& failure) {
  int record = source.first;
  int copied = 0;
  Record buffer{};
  for (;;) {
    if (source.highest > 0 && (record < 1 || record > source.highest))
      return fail(failure, kShortFileStatus, trace, source.name);
    // More records than the source file holds means that its links loop.
    if (source.highest > 0 && ++copied > source.highest)
      return fail(failure, kLoopStatus, trace, source.name);
    int status = 0;
    readRecord(source.unit, record, buffer, status);
    if (status != 0) return fail(failure, status, trace, source.name);
    const int sourceNext = chainLink(buffer);
    int next = 0;
    // This must come before the write, which destroys the old link at the current record.
    if (!followingRecord(target, sourceNext != 0, next, trace, targetName, failure)) return false;
    // The last record keeps its 0 link, so any remaining records of a longer old chain are no
    // longer linked.
    if (sourceNext != 0) setChainLink(buffer, next);
    writeRecord(target.unit, target.current, buffer, status);
    if (status != 0) return fail(failure, status, trace, targetName);
    // Overwriting records in the middle of the file must not lower the highest record.
    target.header[kHighestWord] = std::max(highestOf(target), target.current);
    // After the last record this is no useful start, and may be 0, so current must be set anew
    // before another copy.
    target.current = next;
    if (sourceNext == 0) return true;
    // In a part file the records lie one after another, and the link only tells whether more
    // follow.
    record = source.partFile ? record + 1 : sourceNext;
  }
}

bool copyChainDense(const Chain_Source& source, Parts_File_State& target, std::string_view trace,
                    std::string_view targetName, Walk_Failure& failure) {
  // Starting past the highest record, every record goes to the end.
  target.current = highestOf(target) + 1;
  return copyChain(source, target, trace, targetName, failure);
}
}  // namespace yv::parts
