#include "base/serial_port.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/port_devices.h"
#include "base/system_hooks.h"
#include "base/tablet_lines.h"
#include "base/tracing.h"

YV_ENGINE_RECORD(Serial_Port_State_Record, Serial_Port_State);
YV_ENGINE_RELEASE_HOOK(Close_Serial_Port);

namespace {

constexpr int kPortOutOfRange = 77, kBaudRefused = 222, kDataBitsRefused = 223,
              kStopBitsRefused = 224, kSettingsRefused = 225;
constexpr int kFirstParallelPort = 9, kLastPort = 12;
constexpr int kNoInitMode = 100;
constexpr int kWriteAttempts = 6001;
constexpr int kTextLimit = 80;
constexpr const char* kModeText = "com1:96,n,8,1";
constexpr int kReadWaitMillis = 10;

constexpr std::array<int, 9> kBauds{110, 150, 300, 600, 1200, 2400, 4800, 9600, 19200};

// The handshake mode's output flow: CTS and DSR, XON/XOFF.
struct Flow {
  bool ctsDsr, xonXoff;
};
Flow flowOfMode(int mode) {
  if (mode > 99) mode -= 100;
  switch (mode) {
    case 10: return {true, false};
    case 11: return {false, true};
    case 13: return {true, true};
    default: return {false, false};
  }
}

pl::Parity parityOfCode(int code) {
  constexpr pl::Parity kParities[] = {pl::Parity::Odd, pl::Parity::Even, pl::Parity::Mark,
                                      pl::Parity::Space};
  return code >= 1 && code <= 4 ? kParities[code - 1] : pl::Parity::None;
}

// Fails the open: the status is kept, the port closed again so that a
// refused setting leaves no half set-up port behind.
void refuse(int& status, int code) {
  status = code;
  Close_Serial_Port();
}

// The text cut at the NUL or at its first limit characters, into a buffer
// of the decoder's size.
void copyCut(char (&buffer)[kTextLimit + 1], const char* text, int limit) {
  std::memset(buffer, 0, sizeof buffer);
  if (text == nullptr) return;
  const int n = std::clamp(limit, 0, kTextLimit);
  for (int i = 0; i < n && text[i] != '\0'; ++i) buffer[i] = text[i];
}

void sendDecoded(int& status, char (&buffer)[kTextLimit + 1]) {
  Decode_Serial_Escapes(buffer);
  Write_Serial_Bytes(buffer, status, static_cast<int>(std::strlen(buffer)));
}

// The open port's bytes, one round of the read wait at a time; the queue
// count of each poll is kept in the port's record.
class PortBytes : public yv::Tablet_Bytes {
 public:
  int next(int& error) override {
    Serial_Port_State.queuedBytes = Serial_Port_State.port.queuedBytes();
    unsigned char byte = 0;
    const long n = Serial_Port_State.port.read(&byte, 1, &error);
    if (n < 0) return kReadFailed;
    return n == 0 ? kNoByte : byte;
  }
};

// The time one write may take from its start.
class Write_Deadline {
 public:
  explicit Write_Deadline(int millis)
      : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(millis)) {}
  long long leftMillis() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    return std::max<long long>(0, left.count());
  }

 private:
  std::chrono::steady_clock::time_point end_;
};

// What the port's own time-outs give one attempt of n bytes.
long long attemptMillis(const pl::PortTimeouts& t, std::size_t n) {
  return static_cast<long long>(t.writePerByteMillis) * static_cast<long long>(n) +
         t.writeConstantMillis;
}

}  // namespace

void Set_Serial_Handshake(int mode) { Serial_Port_State.handshakeMode = std::max(0, mode); }

void Set_Digitiser_Request(int number, int expectedLength, const char* text, int length) {
  Serial_Port_State.requestNumber = number;
  Serial_Port_State.expectedLength = expectedLength;
  Serial_Port_State.requestText.clear();
  for (int i = 0; text != nullptr && i < length && text[i] != '\0'; ++i)
    Serial_Port_State.requestText += text[i];
}

void Open_Serial_Port(int port, int baud, int parity, int stopBits, int dataBits, int& status) {
  status = 0;
  if (port < 1 || port > kLastPort) {
    status = kPortOutOfRange;
    return;
  }
  // A port left open is closed first, its settings put back.
  Close_Serial_Port();
  const std::string name = port < kFirstParallelPort
                               ? "COM" + std::to_string(port)
                               : "LPT" + std::to_string(port - kFirstParallelPort + 1);
  yv::choosePortDevice(name.c_str());
  Serial_Port_State.tabletTimeoutMillis = yv::tabletTimeoutMillis();
  Serial_Port_State.writeTimeoutMillis = yv::writeTimeoutMillis();
  pl::Port& p = Serial_Port_State.port;
  int error = 0;
  if (!p.open(name, &error)) {
    status = error;
    return;
  }
  if (port >= kFirstParallelPort) return;
  p.saveLine();
  // Reads give what is queued, waiting at most 10 ms for a first byte;
  // a write may take 1 ms a byte and a second besides.
  p.setTimeouts({kReadWaitMillis, 1, 1000});
  std::optional<pl::LineSettings> settings = pl::buildLineSettings(kModeText);
  if (!settings) {
    yv::above::showBox("Error Building DCB!", "", yv::box::Ok);
    return refuse(status, kSettingsRefused);
  }
  if (std::find(kBauds.begin(), kBauds.end(), baud) == kBauds.end())
    return refuse(status, kBaudRefused);
  settings->baud = baud;
  settings->parity = parityOfCode(parity);
  settings->parityCheck = settings->parity != pl::Parity::None;
  if (dataBits < 4 || dataBits > 8) return refuse(status, kDataBitsRefused);
  settings->dataBits = dataBits;
  if (stopBits != 1 && stopBits != 2) return refuse(status, kStopBitsRefused);
  settings->stopBits = stopBits;
  const Flow flow = flowOfMode(Serial_Port_State.handshakeMode);
  settings->ctsFlow = settings->dsrFlow = flow.ctsDsr;
  settings->xonXoffOut = flow.xonXoff;
  settings->xonChar = 17;
  settings->xoffChar = 19;
  if (!p.applyLineSettings(*settings)) {
    yv::above::showBox("Error Setting DCB!", "", yv::box::Ok);
    return refuse(status, kSettingsRefused);
  }
}

void Send_Serial_Init(int& status, const char* text, int length) {
  status = 0;
  if (length == 0 || Serial_Port_State.handshakeMode >= kNoInitMode) return;
  // At most 79 characters: the NUL goes at the smaller of the length and 80.
  char buffer[kTextLimit + 1];
  copyCut(buffer, text, std::min(length, kTextLimit) - 1);
  sendDecoded(status, buffer);
  ctracePrintf("init==%sXXX\n", buffer);
}

void Send_Serial_Text(int& status, const char* text, int length) {
  status = 0;
  char buffer[kTextLimit + 1];
  copyCut(buffer, text, std::min(length, kTextLimit));
  sendDecoded(status, buffer);
}

void Read_Serial_Line(int& status, int& count, std::string& text) {
  PortBytes bytes;
  // The tablet time-out in rounds of the port's read wait.
  const int rounds = Serial_Port_State.tabletTimeoutMillis / kReadWaitMillis;
  yv::readTabletLine(bytes, Serial_Port_State.expectedLength, std::max(1, rounds), status, count,
                     text);
}

void Write_Serial_Bytes(const char* bytes, int& status, int count) {
  status = 0;
  const std::size_t size = bytes == nullptr ? 0 : static_cast<std::size_t>(std::max(0, count));
  pl::Port& port = Serial_Port_State.port;
  // The whole write is bounded: on a stalled, flow-controlled port every
  // attempt would wait out its own time-out, 6001 of them in turn.
  const Write_Deadline deadline(Serial_Port_State.writeTimeoutMillis);
  const pl::PortTimeouts kept = port.timeouts();
  std::size_t done = 0;
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    const int abort = Serial_Write_Abort();
    if (abort != 0) {
      status = abort;
      break;
    }
    const long long left = deadline.leftMillis();
    // The status stays the last attempt's error.
    if (attempt > 0 && left == 0) break;
    pl::PortTimeouts t = kept;
    t.writePerByteMillis = 0;
    t.writeConstantMillis =
        static_cast<int>(std::clamp(attemptMillis(kept, size - done), 1LL, std::max(1LL, left)));
    port.setTimeouts(t);
    int error = 0;
    // What a timed-out attempt sent is not sent again.
    done += port.write(bytes + done, size - done, &error);
    if (done == size) {
      status = 0;
      break;
    }
    status = error;
  }
  port.setTimeouts(kept);
}

void Close_Serial_Port() {
  pl::Port& p = Serial_Port_State.port;
  if (p.lineSaved()) p.restoreLine();
  p.close();
}
