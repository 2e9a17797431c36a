#include "base/plotter_port.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "base/box_styles.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/port_devices.h"
#include "base/system_hooks.h"
#include "base/system_services.h"
#include "base/tracing.h"
#include "platform/reading_files.h"

YV_ENGINE_RECORD(Plotter_Port_State_Record, Plotter_Port_State);
YV_ENGINE_RELEASE_HOOK(plotPortClose);

namespace {

constexpr int kPortOutOfRange = 77, kBaudRefused = 222, kDataBitsRefused = 223,
              kStopBitsRefused = 224, kSettingsNotBuilt = 225, kSettingsRefused = 226;
constexpr int kSettingsUnread = 1000;
constexpr int kFirstParallelPort = 4, kLastPort = 7;
constexpr int kUnreadableSetupMessage = 4053;
constexpr const char* kModeText = "com1:96,n,8,1";
// Each attempt of a byte write waits this long for the plotter to take it.
constexpr int kByteWaitMillis = 100;

constexpr std::array<int, 9> kBauds{110, 150, 300, 600, 1200, 2400, 4800, 9600, 19200};

// Output flow of each protocol: CTS, DSR, XON/XOFF.
struct Flow {
  bool cts, dsr, xonXoff;
};
constexpr std::array<Flow, 4> kProtocolFlow{
    {{true, true, false}, {false, false, true}, {false, false, false}, {true, true, true}}};

pl::Parity parityOfCode(int code) {
  constexpr pl::Parity kParities[] = {pl::Parity::Odd, pl::Parity::Even, pl::Parity::Mark,
                                      pl::Parity::Space};
  return code >= 1 && code <= 4 ? kParities[code - 1] : pl::Parity::None;
}

int protocolInUse() { return Plotter_Port_State.protocol < 0 ? 1 : Plotter_Port_State.protocol; }

// The COM port's settings from the mode text and the arguments; the status
// when one of them is refused.
int setUpSerial(pl::Port& p, int baud, int parity, int stopBits, int dataBits) {
  int error = 0;
  if (!p.saveLine(&error)) return error + kSettingsUnread;
  ctracePrintf("CommSettings==%s\n", kModeText);
  std::optional<pl::LineSettings> s = pl::buildLineSettings(kModeText);
  if (!s) {
    yv::above::showBox("Error Building DCB!", "", yv::box::Ok);
    return kSettingsNotBuilt;
  }
  if (std::find(kBauds.begin(), kBauds.end(), baud) == kBauds.end()) return kBaudRefused;
  s->baud = baud;
  s->parity = parityOfCode(parity);
  s->parityCheck = s->parity != pl::Parity::None;
  if (dataBits < 4 || dataBits > 8) return kDataBitsRefused;
  s->dataBits = dataBits;
  if (stopBits != 1 && stopBits != 2) return kStopBitsRefused;
  s->stopBits = stopBits;
  const long protocol = protocolInUse();
  ctracePrintf("lProtocol==%ld\n", protocol);
  const Flow flow =
      protocol < static_cast<long>(kProtocolFlow.size()) ? kProtocolFlow[protocol] : Flow{};
  s->ctsFlow = flow.cts;
  s->dsrFlow = flow.dsr;
  s->xonXoffOut = flow.xonXoff;
  s->xonChar = 17;
  s->xoffChar = 19;
  if (!p.applyLineSettings(*s)) {
    yv::above::showBox("Error Setting DCB!", "", yv::box::Ok);
    return kSettingsRefused;
  }
  return 0;
}

// The whole of PLOTTER.INI; false when it is not there (nothing to send) or
// cannot be read (a message names it). Read whole before anything is sent,
// so that a file that fails half way sends nothing.
bool readPlotterSetup(std::string& bytes) {
  char dir[1024] = "";
  getInstallDir(dir, sizeof dir);
  const std::string name = std::string(dir) + "PLOTTER.INI";
  int error = 0;
  const int fd = pl::openForReading(name, &error, false);
  if (fd < 0) {
    if (error != ENOENT) yv::above::reportOpenError(error, name, kUnreadableSetupMessage);
    return false;
  }
  bytes.clear();
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      yv::above::reportOpenError(error, name, kUnreadableSetupMessage);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

// Every byte of PLOTTER.INI but its line feeds; the first that cannot be
// written ends the sending with its status.
void sendPlotterSetup(int& status) {
  std::string bytes;
  if (!readPlotterSetup(bytes)) return;
  for (const char c : bytes) {
    if (c == '\n') continue;
    const char byte[2] = {c, '\0'};
    plotPortWriteByte(byte, status);
    if (status != 0) return;
  }
}

}  // namespace

void plotPortOpen(int baud, int port, int& status, int parity, int stopBits, int dataBits) {
  status = 0;
  if (port < 0 || port > kLastPort) {
    status = kPortOutOfRange;
    return;
  }
  // A port left open is closed first: its handle is not lost.
  plotPortClose();
  const std::string name = port < kFirstParallelPort
                               ? "COM" + std::to_string(port + 1)
                               : "LPT" + std::to_string(port - kFirstParallelPort + 1);
  yv::choosePortDevice(name.c_str());
  pl::Port& p = Plotter_Port_State.port;
  int error = 0;
  if (!p.open(name, &error)) {
    status = error;
    ctracePrintf("Err createFile\n");
    return;
  }
  ctracePrintf("OK:PortID==%d\n", p.descriptor());
  p.setTimeouts({0, 0, kByteWaitMillis});
  if (port < kFirstParallelPort) {
    status = setUpSerial(p, baud, parity, stopBits, dataBits);
    if (status != 0) return;
  }
  sendPlotterSetup(status);
}

int plotPortClose() {
  Plotter_Port_State.port.close();
  return 0;
}

void plotSetProtocol(int protocol) { Plotter_Port_State.protocol = protocol < 0 ? 1 : protocol; }

void plotPortWriteByte(const char* byte, int& status) {
  const char c = byte != nullptr ? byte[0] : '\0';
  const int attempts = std::max(0, Plotter_Port_State.retryCount) + 1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    int error = 0;
    if (Plotter_Port_State.port.write(&c, 1, &error) == 1) {
      status = 0;
      return;
    }
    status = error;
    // A time-out tries again; any other failure is the answer.
    if (error != ETIMEDOUT) return;
  }
}

// The start-up's and the device close-down's names of the same services.
void Set_Plotter_Protocol(int word) { plotSetProtocol(word); }
int plotterProtocol() { return protocolInUse(); }
void close_plotter_port() { plotPortClose(); }
