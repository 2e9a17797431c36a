#pragma once
// BSF records: a head of two 16-bit numbers, the kind code and the value's
// length in bytes, then the value; every number most significant byte first,
// a double as its eight bytes reversed. Streams are file descriptors.
#include <cstdint>

constexpr std::int16_t BSF_TEXT = 11;
constexpr std::int16_t BSF_CHAR = 21;
constexpr std::int16_t BSF_SHORT = 31;
constexpr std::int16_t BSF_LONG = 41;
constexpr std::int16_t BSF_DOUBLE = 91;

// Results of the readers besides the byte counts.
constexpr int kBsfHeadFailed = -1;
constexpr int kBsfWrongKind = -2;  // the record is of another kind (skipped)
constexpr int kBsfTooLong = -3;    // the value does not fit the buffer (skipped)

// -1 when the head cannot be read; 1 when code and length are both non-zero,
// else 0.
int bsfRdCode(int stream, std::int16_t& code, std::int16_t& length);
// One record of the reader's own kind: the byte count of the value read (a
// short count at the end of the stream); -1 when the head fails; -2 for a
// record of another kind, whose value is passed over (the value unchanged).
int bsfRdShort(int stream, std::int16_t& value);
int bsfRdLong(int stream, std::int32_t& value);
int bsfRdDouble(int stream, double& value);
// The raw value of one record of any kind into a buffer of capacity bytes:
// the count read; -1 when the head fails; -3 when the value is longer than
// the buffer (the record is passed over, nothing stored).
int bsfRdBytes(int stream, void* buffer, int capacity);
int bsfWrHead(int stream, std::int16_t code, std::int16_t length);
int bsfWrShort(int stream, std::int16_t value);
int bsfWrLong(int stream, std::int32_t value);
int bsfWrDouble(int stream, double value);
int bsfWrChar(int stream, unsigned char value);
void bsfSwap2(void* bytes);
void bsfSwap4(void* bytes);
void bsfSwap8(void* bytes);
void bsfSwapN(void* bytes, int n);
