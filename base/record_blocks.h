#pragma once
// Direct-access records served in large blocks: the records of a unit in
// block mode are written in runs gathered in memory and read from blocks read
// whole, on a descriptor of the layer's own. The file's bytes are those the
// record-by-record path writes; only the number of system calls changes.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace yv {

class RecordBlocks {
 public:
  // Opens the unit's file for block transfers (read and write when the file
  // allows it and readOnly is not set); 0 or the errno of the failed open.
  int open(const std::string& hostPath, int recordLength, bool readOnly = false);
  // A direct-access write of record (from 1) with bytes <= the record length,
  // padded with zero bytes; 0 or a status code.
  int write(int record, const void* data, int bytes);
  // A direct-access read; 0, -1 when the record lies beyond the end of the
  // file, or an errno value.
  int read(int record, void* data, int bytes);
  // Writes the gathered run; 0 or the errno of the failed write.
  int flush();
  // Closes the descriptor, the gathered run written first when keep is set
  // (else dropped: the file is being deleted); 0 or the first failure's errno.
  int close(bool keep);

 private:
  off_t offsetOf(int record) const;
  bool gathered(int record) const;
  int refill(int record);

  int fd_ = -1;
  bool writable_ = false;
  int length_ = 0;
  int blockRecords_ = 1;
  off_t fileSize_ = 0;  // bytes on the disk, the gathered run not counted
  // The gathered run: records first .. first + count - 1.
  std::vector<unsigned char> run_;
  int runFirst_ = 0, runCount_ = 0;
  // The block last read: bytes from record readFirst_ on.
  std::vector<unsigned char> block_;
  int readFirst_ = 0;
  std::size_t readBytes_ = 0;
};

}  // namespace yv
