/*
 * Opens serial and parallel devices by port name and moves bytes through them under time-outs. A
 * name goes through portDevice to a device path, Port::open turns the path into a locked,
 * non-blocking descriptor, and the line and transfer methods work on that descriptor until close
 * gives it up. Settings travel as LineSettings: buildLineSettings parses them from a mode text,
 * applyLineSettings turns them into termios flags and lineSettings reads them back. The device
 * overrides are shared by the whole process behind one mutex; a Port has no lock of its own.
 * saveLine must come before restoreLine and within the same open.
 */
#include "platform/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <utility>

namespace pl {
namespace {

constexpr int kSerialPorts = 8, kParallelPorts = 4;

std::string upper(std::string_view text) {
  std::string out(text);
  // The cast is needed because toupper is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The port's number from its name ("COM3" -> 3) when the prefix matches.
int portNumber(std::string_view name, std::string_view prefix, int count) {
  const std::string text = upper(name);
  // Exactly one character may follow the prefix, so "COM10" and "COM3:" both give 0, the answer
  // for no match. "com3" is upper-cased, passes and gives '3' - '0' = 3.
  if (text.size() != prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0) return 0;
  const int n = text.back() - '0';
  return n >= 1 && n <= count ? n : 0;
}

// Guards the map below. Hold it for as long as a reference or iterator into the map is in use, as
// portDevice does until the path is copied out.
std::mutex g_devicesMutex;
std::map<std::string, std::string>& chosenDevices() {
  static std::map<std::string, std::string> devices;
  return devices;
}

struct BaudCode {
  int baud;
  speed_t speed;
};
// One table serves both directions, so a rate added here is accepted by speedOf and reported by
// baudOf. The speed constants are codes and cannot be computed from the rate.
constexpr std::array<BaudCode, 19> kBauds{{{50, B50},
                                           {75, B75},
                                           {110, B110},
                                           {134, B134},
                                           {150, B150},
                                           {200, B200},
                                           {300, B300},
                                           {600, B600},
                                           {1200, B1200},
                                           {1800, B1800},
                                           {2400, B2400},
                                           {4800, B4800},
                                           {9600, B9600},
                                           {19200, B19200},
                                           {38400, B38400},
                                           {57600, B57600},
                                           {115200, B115200},
                                           {230400, B230400},
                                           {460800, B460800}}};

std::optional<speed_t> speedOf(int baud) {
  for (const BaudCode& b : kBauds)
    if (b.baud == baud) return b.speed;
  return std::nullopt;
}
int baudOf(speed_t speed) {
  for (const BaudCode& b : kBauds)
    if (b.speed == speed) return b.baud;
  // A speed outside the table is reported as 0, which applyLineSettings in turn refuses.
  return 0;
}

// The two-digit short forms of the mode text's baud field.
int expandBaud(int value) {
  constexpr std::pair<int, int> kShort[] = {{11, 110},  {15, 150},  {30, 300},
                                            {60, 600},  {12, 1200}, {24, 2400},
                                            {48, 4800}, {96, 9600}, {19, 19200}};
  for (const auto& [shortForm, baud] : kShort)
    if (value == shortForm) return baud;
  // Other values pass unchanged, so 9600 stays 9600, and an unknown 97 is left for speedOf to
  // reject.
  return value;
}

std::optional<int> number(std::string_view text) {
  // Seven digits keep the value at 9999999 or below, so the sum cannot overflow an int.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

tcflag_t dataBitsFlag(int bits) {
  switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

int remainingMillis(std::chrono::steady_clock::time_point deadline) {
  // Cut to whole milliseconds, so with less than one left write already counts the time as used
  // up.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace

std::string portDevice(std::string_view name) {
  const int serial = portNumber(name, "COM", kSerialPorts);
  const int parallel = portNumber(name, "LPT", kParallelPorts);
  // Tested before the map is asked, so an override stored under a name that is no port is never
  // handed out.
  if (serial == 0 && parallel == 0) return {};
  {
    std::lock_guard<std::mutex> lock(g_devicesMutex);
    const auto it = chosenDevices().find(upper(name));
    if (it != chosenDevices().end()) return it->second;
  }
  // Names count from 1 and device files from 0: COM3 is /dev/ttyS2.
  return serial != 0 ? "/dev/ttyS" + std::to_string(serial - 1)
                     : "/dev/lp" + std::to_string(parallel - 1);
}

void setPortDevice(std::string_view name, std::string_view path) {
  // A change takes effect at the next open of that name; a port already open keeps its descriptor.
  std::lock_guard<std::mutex> lock(g_devicesMutex);
  if (path.empty())
    chosenDevices().erase(upper(name));
  else
    chosenDevices()[upper(name)] = std::string(path);
}

bool isParallelPortName(std::string_view name) {
  return portNumber(name, "LPT", kParallelPorts) != 0;
}

std::optional<LineSettings> buildLineSettings(std::string_view text) {
  const std::size_t colon = text.find(':');
  // What stands before the first colon is dropped unread, so the port named in the text neither
  // selects nor checks a device.
  if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
  std::array<std::string_view, 4> fields{};
  std::size_t count = 0;
  bool more = true;
  // Takes up to four fields. more tells whether a comma followed the last one taken: "96,n,8" ends
  // with a count of 3 and "96,n,8,1,x" with more still true, and both are refused below.
  while (more && count < fields.size()) {
    const std::size_t comma = text.find(',');
    fields[count++] = trimmed(text.substr(0, comma));
    more = comma != std::string_view::npos;
    if (more) text.remove_prefix(comma + 1);
  }
  if (count != fields.size() || more) return std::nullopt;
  LineSettings s;
  const std::optional<int> baud = number(fields[0]);
  if (!baud || !speedOf(expandBaud(*baud))) return std::nullopt;
  s.baud = expandBaud(*baud);
  constexpr std::pair<char, Parity> kParities[] = {{'N', Parity::None},
                                                   {'O', Parity::Odd},
                                                   {'E', Parity::Even},
                                                   {'M', Parity::Mark},
                                                   {'S', Parity::Space}};
  if (fields[1].size() != 1) return std::nullopt;
  const char p = static_cast<char>(std::toupper(static_cast<unsigned char>(fields[1][0])));
  const auto parity = std::find_if(std::begin(kParities), std::end(kParities),
                                   [p](const auto& entry) { return entry.first == p; });
  if (parity == std::end(kParities)) return std::nullopt;
  s.parity = parity->second;
  // The text has no field for input checking, so it follows from the parity; the flow settings
  // keep their defaults.
  s.parityCheck = s.parity != Parity::None;
  const std::optional<int> data = number(fields[2]);
  const std::optional<int> stop = number(fields[3]);
  if (!data || *data < 5 || *data > 8 || !stop || (*stop != 1 && *stop != 2)) return std::nullopt;
  s.dataBits = *data;
  s.stopBits = *stop;
  return s;
}

Port::~Port() { close(); }

// The source is left closed with nothing saved, so its destructor cannot close the descriptor that
// now belongs here. Merely moving the optional would leave it holding a value.
Port::Port(Port&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      saved_(std::exchange(other.saved_, std::nullopt)),
      timeouts_(other.timeouts_) {}

Port& Port::operator=(Port&& other) noexcept {
  // Without this test a self-assignment would close the descriptor it is meant to keep.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    saved_ = std::exchange(other.saved_, std::nullopt);
    timeouts_ = other.timeouts_;
  }
  return *this;
}

bool Port::open(std::string_view name, int* error) {
  // A failed open therefore leaves the port closed, not on its former device.
  close();
  const std::string device = portDevice(name);
  if (device.empty()) {
    if (error != nullptr) *error = ENOENT;
    return false;
  }
  // Non-blocking, so that a modem line without carrier cannot hold the open;
  // the waits of read and write poll with their own time-outs.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error != nullptr) *error = errno;
    return false;
  }
  // Not shared: a lock every open here takes, and the terminal's own
  // exclusive mode against other programs.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    if (error != nullptr) *error = EBUSY;
    return false;
  }
  if (::isatty(fd)) ::ioctl(fd, TIOCEXCL);
  fd_ = fd;
  // Each successful open starts with the default time-outs, so setTimeouts has to come after open.
  timeouts_ = PortTimeouts{};
  return true;
}

void Port::close() {
  if (fd_ < 0) return;
  // The exclusive mode belongs to the terminal and not to this descriptor, so it is taken back
  // while the descriptor is still open.
  if (::isatty(fd_)) ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
  // Saved settings belong to the device just closed and must not reach the next one. They are not
  // put back here: a caller that wants the old line calls restoreLine first.
  saved_.reset();
}

bool Port::isTerminal() const { return fd_ >= 0 && ::isatty(fd_); }

bool Port::saveLine(int* error) {
  termios t{};
  if (fd_ < 0 || ::tcgetattr(fd_, &t) != 0) {
    // errno says something only after tcgetattr has run, so a closed port gets EBADF instead.
    if (error != nullptr) *error = fd_ < 0 ? EBADF : errno;
    return false;
  }
  saved_ = t;
  return true;
}

bool Port::restoreLine() {
  if (fd_ < 0 || !saved_) return false;
  // The copy stays in saved_, so the line can be restored more than once during the same open.
  return ::tcsetattr(fd_, TCSANOW, &*saved_) == 0;
}

std::optional<LineSettings> Port::lineSettings() const {
  termios t{};
  if (fd_ < 0 || ::tcgetattr(fd_, &t) != 0) return std::nullopt;
  LineSettings s;
  s.baud = baudOf(::cfgetospeed(&t));
  const bool parity = (t.c_cflag & PARENB) != 0;
  const bool odd = (t.c_cflag & PARODD) != 0;
  const bool stick = (t.c_cflag & CMSPAR) != 0;
  // CMSPAR turns odd and even into a fixed parity bit: with it PARODD means mark, and without
  // PARODD it is space. Without PARENB neither flag counts.
  s.parity = !parity ? Parity::None
             : stick ? (odd ? Parity::Mark : Parity::Space)
                     : (odd ? Parity::Odd : Parity::Even);
  s.parityCheck = (t.c_iflag & INPCK) != 0;
  constexpr std::pair<tcflag_t, int> kSizes[] = {{CS5, 5}, {CS6, 6}, {CS7, 7}, {CS8, 8}};
  // The size is a field of several bits and is compared whole under CSIZE. Testing single flags
  // would fail, as CS5 is 0 on Linux.
  for (const auto& [flag, bits] : kSizes)
    if ((t.c_cflag & CSIZE) == flag) s.dataBits = bits;
  s.stopBits = (t.c_cflag & CSTOPB) != 0 ? 2 : 1;
  s.ctsFlow = (t.c_cflag & CRTSCTS) != 0;
  s.xonXoffOut = (t.c_iflag & IXON) != 0;
  s.xonChar = t.c_cc[VSTART];
  s.xoffChar = t.c_cc[VSTOP];
  return s;
}

bool Port::applyLineSettings(const LineSettings& s, int* error) {
  const auto fail = [error](int code) {
    if (error != nullptr) *error = code;
    return false;
  };
  if (fd_ < 0) return fail(EBADF);
  const std::optional<speed_t> speed = speedOf(s.baud);
  // Values are checked before the terminal is touched, so refused settings change nothing.
  if (!speed || s.dataBits < 5 || s.dataBits > 8 || (s.stopBits != 1 && s.stopBits != 2))
    return fail(EINVAL);
  termios t{};
  if (::tcgetattr(fd_, &t) != 0) return fail(errno);
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, *speed);
  ::cfsetospeed(&t, *speed);
  // CREAD lets input in, and CLOCAL makes the line ignore the modem's carrier signal.
  t.c_cflag |= CREAD | CLOCAL;
  // Cleared first because the lines below only add flags; a former second stop bit or parity would
  // otherwise stay on.
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= dataBitsFlag(s.dataBits);
  if (s.stopBits == 2) t.c_cflag |= CSTOPB;
  if (s.parity != Parity::None) t.c_cflag |= PARENB;
  if (s.parity == Parity::Odd || s.parity == Parity::Mark) t.c_cflag |= PARODD;
  if (s.parity == Parity::Mark || s.parity == Parity::Space) t.c_cflag |= CMSPAR;
  t.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
  if (s.parityCheck) t.c_iflag |= INPCK;
  if (s.xonXoffOut) t.c_iflag |= IXON;
  if (s.ctsFlow) t.c_cflag |= CRTSCTS;
  t.c_cc[VSTART] = s.xonChar;
  t.c_cc[VSTOP] = s.xoffChar;
  // Reads give at once what is queued; the waits are the port's own.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) return fail(errno);
  return true;
}

int Port::queuedBytes() const {
  int count = 0;
  if (fd_ < 0 || ::ioctl(fd_, FIONREAD, &count) != 0) return 0;
  return count;
}

long Port::read(void* buffer, std::size_t size, int* error) {
  if (fd_ < 0) {
    if (error != nullptr) *error = EBADF;
    return -1;
  }
  if (size == 0) return 0;
  pollfd p{fd_, POLLIN, 0};
  int ready = 0;
  do {
    // A negative wait would make poll block without end, so it counts as 0.
    ready = ::poll(&p, 1, std::max(0, timeouts_.readWaitMillis));
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    // Finding nothing after all counts as no bytes, not as a failure.
    if (errno == EAGAIN) return 0;
    if (error != nullptr) *error = errno;
    return -1;
  }
}

std::size_t Port::write(const void* bytes, std::size_t size, int* error) {
  if (fd_ < 0) {
    if (error != nullptr) *error = EBADF;
    return 0;
  }
  // With 2 ms per byte, 10 bytes and a constant of 1000 the write may take 1020 ms.
  const long long allowed =
      static_cast<long long>(timeouts_.writePerByteMillis) * static_cast<long long>(size) +
      timeouts_.writeConstantMillis;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(allowed);
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::size_t done = 0;
  // The write is tried before the clock is looked at, so even an allowance of 0 sends what the
  // device takes at once. Progress does not move the deadline, which is tested only when the
  // device takes nothing.
  while (done < size) {
    const ssize_t n = ::write(fd_, p + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      if (error != nullptr) *error = errno;
      return done;
    }
    const int left = remainingMillis(deadline);
    if (left == 0) {
      if (error != nullptr) *error = ETIMEDOUT;
      return done;
    }
    // A stopped terminal can report room it does not take: wait in short
    // steps so that neither case spins.
    pollfd out{fd_, POLLOUT, 0};
    if (::poll(&out, 1, std::min(left, 10)) >= 0 && (out.revents & POLLOUT) != 0) ::usleep(1000);
  }
  return done;
}

}  // namespace pl
