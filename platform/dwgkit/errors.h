#pragma once
// The kit's failure record: the number adLastError gives and the report
// adErrorText gives for it.
#include <stdexcept>
#include <string>

namespace pl::dwgkit {

void setError(int number, const std::string& text);
void clearError();

// Thrown inside the reader; the load turns it into the failure record.
struct ReadError : std::runtime_error {
  int number;
  ReadError(int n, const std::string& text) : std::runtime_error(text), number(n) {}
};

}  // namespace pl::dwgkit
