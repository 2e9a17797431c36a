// Formatted, list-directed, unformatted sequential and direct-access transfers.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/f2c_io.h"
#include "base/fixed_text.h"
#include "base/unit_table.h"
#include "base/word_records.h"
#include "base/write_faults.h"

namespace {

using yv::UnitKind;
using yv::UnitSlot;

// 0 done, -1 end of file, 1 failed; the runtime's status is kept.
int statusOf(int rc) {
  Unit_Io_Status = rc;
  if (rc == 0) return 0;
  return rc < 0 ? -1 : 1;
}

// The unit's slot when it is open through the runtime for formatted
// sequential transfers, else the status code that refuses it.
int formattedUnit(int unit) {
  const UnitSlot* s = yv::unitSlot(unit);
  if (!s) return yv::kStatusBadUnit;
  if (s->kind == UnitKind::Closed) return yv::kStatusNotOpen;
  if (!s->formatted) return yv::kStatusNotFormatted;
  if (s->direct) return yv::kStatusNotSequential;
  return 0;
}

// The unit's slot when it holds an unformatted sequential file of ours.
int framedUnit(int unit, UnitSlot*& s) {
  s = yv::unitSlot(unit);
  if (!s) return yv::kStatusBadUnit;
  if (s->kind == UnitKind::Closed) return yv::kStatusNotOpen;
  if (s->kind != UnitKind::Framed)
    return s->direct ? yv::kStatusNotSequential : yv::kStatusNotUnformatted;
  return 0;
}

// A write statement of the runtime on an open unit: the fault point first,
// then the statement, then its stream taken (and flushed for direct-access
// records, so a record that cannot be stored fails at once).
// A write that failed on an open unit is remembered: the file lacks what it
// should hold, so its close fails too (and a file written beside the one it
// replaces does not replace it).
int noteWrite(UnitSlot& s, int rc) {
  if (rc > 0 && s.writeFailure == 0) s.writeFailure = rc;
  return rc;
}

template <typename Statement>
int runtimeWrite(int unit, bool flush, Statement statement) {
  UnitSlot& s = *yv::unitSlot(unit);
  if (s.readOnly) return yv::kStatusReadOnly;
  int rc = yv::writePointFault();
  if (rc == 0) rc = statement();
  if (rc == 0) rc = yv::settleRuntimeWrite(s, flush);
  return noteWrite(s, rc);
}

}  // namespace

namespace yv {
int settleRuntimeWrite(UnitSlot& s, bool flush) {
  s.written = true;
  if (s.stream == nullptr) {
    std::FILE* f = f2c::lastStatementStream();
    struct stat st {};
    if (f != nullptr && ::fstat(::fileno(f), &st) == 0 && st.st_dev == s.device &&
        st.st_ino == s.inode)
      s.stream = f;
  }
  if (!flush || s.stream == nullptr) return 0;
  return std::fflush(s.stream) == 0 ? 0 : (errno != 0 ? errno : EIO);
}
}  // namespace yv

void Unit_Write_Formatted(int unit, std::string_view format,
                          std::initializer_list<yv::UnitValue> items, int& status) {
  int rc = formattedUnit(unit);
  if (rc == 0)
    rc = runtimeWrite(unit, false, [&] {
      return yv::f2c::writeFormatted(unit, std::string(format),
                                     std::span(items.begin(), items.size()));
    });
  status = statusOf(rc);
}

void Text_Write_Formatted(std::string& field, std::string_view format,
                          std::initializer_list<yv::UnitValue> items, int& status) {
  if (field.empty()) {
    status = 0;
    return;
  }
  status =
      statusOf(yv::f2c::writeInternal(field.data(), static_cast<int>(field.size()),
                                      std::string(format), std::span(items.begin(), items.size())));
}

void Text_Read_Formatted(std::string_view field, std::string_view format,
                         std::initializer_list<yv::UnitTarget> items, int& status) {
  if (field.empty()) {
    status = 0;
    return;
  }
  status =
      statusOf(yv::f2c::readInternal(field.data(), static_cast<int>(field.size()),
                                     std::string(format), std::span(items.begin(), items.size())));
}

void Unit_Read_Formatted(int unit, std::string_view format,
                         std::initializer_list<yv::UnitTarget> items, int& status) {
  int rc = formattedUnit(unit);
  if (rc == 0)
    rc = yv::f2c::readFormatted(unit, std::string(format), std::span(items.begin(), items.size()));
  status = statusOf(rc);
}

void Unit_Write_List(int unit, std::initializer_list<yv::UnitValue> items, int& status) {
  int rc = formattedUnit(unit);
  if (rc == 0)
    rc = runtimeWrite(unit, false, [&] {
      return yv::f2c::writeList(unit, std::span(items.begin(), items.size()));
    });
  status = statusOf(rc);
}

void Unit_Read_List(int unit, std::initializer_list<yv::UnitTarget> items, int& status) {
  int rc = formattedUnit(unit);
  if (rc == 0) rc = yv::f2c::readList(unit, std::span(items.begin(), items.size()));
  status = statusOf(rc);
}

void Unit_Write_Line(int unit, std::string_view text, int& status) {
  Unit_Write_Formatted(unit, "(a)", {yv::trimmedRight(text)}, status);
}

void Unit_Read_Line(int unit, std::string& field, int& status) {
  if (field.empty()) {
    std::string skip(1, ' ');
    Unit_Read_Formatted(unit, "(a)", {skip}, status);
    return;
  }
  Unit_Read_Formatted(unit, "(a)", {field}, status);
}

void Unit_Write_Record(int unit, const void* data, int bytes, int& status) {
  if (const int handle = Unit_Word_Record_Handle(unit); handle != 0) {
    sqWriteRecord(handle, status, 1, data, bytes);
    Unit_Io_Status = status;
    return;
  }
  UnitSlot* s = nullptr;
  int rc = framedUnit(unit, s);
  if (rc == 0 && s->readOnly) rc = yv::kStatusReadOnly;
  if (rc == 0) rc = noteWrite(*s, yv::framedWrite(s->framed, data, bytes));
  status = statusOf(rc);
}

void Unit_Read_Record(int unit, void* data, int capacity, int& bytes, int& status) {
  bytes = 0;
  if (const int handle = Unit_Word_Record_Handle(unit); handle != 0) {
    sqReadRecord(handle, status, 1, data, capacity);
    if (status == 0) bytes = capacity;
    Unit_Io_Status = status;
    return;
  }
  UnitSlot* s = nullptr;
  int rc = framedUnit(unit, s);
  if (rc == 0) rc = yv::framedRead(s->framed, data, capacity, bytes);
  status = statusOf(rc);
}

namespace {

int directUnit(int unit, int record, int bytes) {
  const UnitSlot* s = yv::unitSlot(unit);
  if (!s) return yv::kStatusBadUnit;
  if (s->kind == UnitKind::Closed) return yv::kStatusNotOpen;
  if (!s->direct) return yv::kStatusNotDirect;
  if (s->formatted) return yv::kStatusNotUnformatted;
  if (record < 1 || bytes < 0 || bytes > s->recordLength) return yv::kStatusBadRecord;
  return 0;
}

}  // namespace

void Unit_Write_Direct(int unit, int record, const void* data, int bytes, int& status) {
  int rc = directUnit(unit, record, bytes);
  if (rc == 0 && yv::unitSlot(unit)->readOnly) {
    rc = yv::kStatusReadOnly;
  } else if (rc == 0 && yv::unitSlot(unit)->blocks) {
    rc = noteWrite(*yv::unitSlot(unit), yv::unitSlot(unit)->blocks->write(record, data, bytes));
  } else if (rc == 0) {
    // Whole records only, so that a later record never leaves a hole that
    // reads as the end of the file.
    std::vector<unsigned char> whole(static_cast<std::size_t>(yv::unitSlot(unit)->recordLength), 0);
    if (bytes > 0) std::memcpy(whole.data(), data, static_cast<std::size_t>(bytes));
    rc = runtimeWrite(unit, true, [&] {
      return yv::f2c::writeDirect(unit, record, whole.data(), static_cast<int>(whole.size()));
    });
  }
  status = statusOf(rc);
}

void Unit_Read_Direct(int unit, int record, void* data, int bytes, int& status) {
  int rc = directUnit(unit, record, bytes);
  if (rc == 0 && yv::unitSlot(unit)->blocks)
    rc = yv::unitSlot(unit)->blocks->read(record, data, bytes);
  else if (rc == 0)
    rc = yv::f2c::readDirect(unit, record, data, bytes);
  status = statusOf(rc);
}
