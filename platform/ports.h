#pragma once
// Serial and parallel ports by their names "COM1".."COM8" and "LPT1".."LPT4".
//
// Each name stands for a device file: /dev/ttyS0../dev/ttyS7 and
// /dev/lp0../dev/lp3 unless setPortDevice names another (a USB adapter,
// a pseudo-terminal). A port is opened for reading and writing, never as the
// controlling terminal, and not shared: a second open of the same device
// fails with EBUSY while it is open here (an exclusive lock on the device,
// and TIOCEXCL on a terminal).
//
// Line settings are the terminal's (termios), in raw mode: no echo, no
// line editing, bytes passed as they are. termios knows 5 to 8 data bits
// only, so 4 data bits are refused when the settings are applied (EINVAL).
// Output flow by DSR has no termios flag: it is kept in the settings but
// not applied; CTS flow is the terminal's RTS/CTS flow (CRTSCTS).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <termios.h>

namespace pl {

// The device file of a port name (case ignored); empty for a name that is
// not one of the twelve.
std::string portDevice(std::string_view name);
// Names another device for the port; an empty path goes back to the default.
void setPortDevice(std::string_view name, std::string_view path);
// True for "LPT1".."LPT4" (case ignored).
bool isParallelPortName(std::string_view name);

enum class Parity { None, Odd, Even, Mark, Space };

struct LineSettings {
  int baud = 9600;
  Parity parity = Parity::None;
  bool parityCheck = false;  // parity errors of input are detected
  int dataBits = 8;
  int stopBits = 1;
  bool ctsFlow = false;     // output waits for CTS
  bool dsrFlow = false;     // output waits for DSR (not applied, see above)
  bool xonXoffOut = false;  // output stops at XOFF and goes on at XON
  unsigned char xonChar = 17, xoffChar = 19;
};

// Settings from a mode text "com1:96,n,8,1" (the port name and colon may be
// left out): the baud as given or in its two-digit short form (11 110,
// 15 150, 30 300, 60 600, 12 1200, 24 2400, 48 4800, 96 9600, 19 19200),
// parity n o e m s, data bits 5-8, stop bits 1 or 2. Nothing on failure.
std::optional<LineSettings> buildLineSettings(std::string_view text);

// How long reads and writes wait: a read waits up to readWaitMillis for the
// first byte and then gives what is queued; a write of n bytes may take
// writePerByteMillis * n + writeConstantMillis in all.
struct PortTimeouts {
  int readWaitMillis = 0;
  int writePerByteMillis = 0;
  int writeConstantMillis = 1000;
};

class Port {
 public:
  Port() = default;
  ~Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  Port(Port&& other) noexcept;
  Port& operator=(Port&& other) noexcept;

  // Opens the port's device (closing what was open); false with the errno
  // in *error.
  bool open(std::string_view name, int* error = nullptr);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }
  // True when the device is a terminal (has line settings).
  bool isTerminal() const;

  // The terminal's settings as they are now; false with the errno.
  bool saveLine(int* error = nullptr);
  bool lineSaved() const { return saved_.has_value(); }
  // Puts back what saveLine read (nothing when it read nothing).
  bool restoreLine();
  // The settings now in force, read back from the terminal.
  std::optional<LineSettings> lineSettings() const;
  // Applies the settings (a baud termios has no speed for, 4 data bits and
  // other values it cannot take are refused with EINVAL).
  bool applyLineSettings(const LineSettings& settings, int* error = nullptr);
  void setTimeouts(const PortTimeouts& timeouts) { timeouts_ = timeouts; }
  const PortTimeouts& timeouts() const { return timeouts_; }

  // Bytes waiting to be read (0 when none or when the port is closed).
  int queuedBytes() const;
  // Reads up to size bytes: waits up to the read wait for the first, then
  // takes what is queued. Gives the count (0 when none came), -1 with the
  // errno in *error.
  long read(void* buffer, std::size_t size, int* error = nullptr);
  // Writes the bytes within the write time-out: gives how many went out;
  // fewer than size with *error ETIMEDOUT when the time ran out, or the
  // errno of a failed write.
  std::size_t write(const void* bytes, std::size_t size, int* error = nullptr);

 private:
  int fd_ = -1;
  std::optional<termios> saved_;
  PortTimeouts timeouts_;
};

}  // namespace pl
