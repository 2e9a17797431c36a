// A document printed on a queue of a real print service: a private cupsd of
// the test's own (in the foreground, its configuration, spool and socket in a
// temporary folder, listening on that socket only) with a queue whose device
// is a file. The page's PostScript has to arrive in that file through lp.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/draw.h"
#include "platform/print/print_document.h"
#include "platform/print/print_queues.h"
#include "platform/print/printer_dc.h"
#include "platform/program_output.h"
#include "platform/system.h"
#include "platform/tests/print_service_fixture.h"

namespace {

using pltest::EnvFor;
using pltest::TempDir;

// Upper limits for the service to answer and for the printed file to be complete; both loops leave
// as soon as that happens.
constexpr int kStartMillis = 15'000;
constexpr int kJobMillis = 30'000;

// A file that cannot be opened gives an empty string, so the test can poll the device file before
// it exists.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The end of the service's error log, for a reason to skip or fail with.
std::string logTail(const TempDir& dir) {
  const std::string log = slurp(dir / "log/error_log");
  return log.size() > 1500 ? log.substr(log.size() - 1500) : log;
}

// The queue's description: A4 only, and a filter that passes the document
// on unchanged (a queue without any filter writes nothing into a file
// device).
std::string description(const std::string& filter) {
  return "*PPD-Adobe: \"4.3\"\n"
         "*FormatVersion: \"4.3\"\n"
         "*FileVersion: \"1.0\"\n"
         "*LanguageVersion: English\n"
         "*LanguageEncoding: ISOLatin1\n"
         "*PCFileName: \"YVTEST.PPD\"\n"
         "*Manufacturer: \"Test\"\n"
         "*Product: \"(File)\"\n"
         "*ModelName: \"File\"\n"
         "*ShortNickName: \"File\"\n"
         "*NickName: \"File\"\n"
         "*PSVersion: \"(3010.000) 0\"\n"
         "*LanguageLevel: \"3\"\n"
         "*ColorDevice: True\n"
         "*DefaultColorSpace: RGB\n"
         "*FileSystem: False\n"
         "*Throughput: \"1\"\n"
         "*LandscapeOrientation: Plus90\n"
         "*TTRasterizer: Type42\n"
         "*cupsFilter: \"application/postscript 0 " +
         filter +
         "\"\n"
         "*DefaultResolution: 72dpi\n"
         "*OpenUI *PageSize/Media Size: PickOne\n"
         "*OrderDependency: 10 AnySetup *PageSize\n"
         "*DefaultPageSize: A4\n"
         "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
         "*CloseUI: *PageSize\n"
         "*OpenUI *PageRegion: PickOne\n"
         "*OrderDependency: 10 AnySetup *PageRegion\n"
         "*DefaultPageRegion: A4\n"
         "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
         "*CloseUI: *PageRegion\n"
         "*DefaultImageableArea: A4\n"
         "*ImageableArea A4/A4: \"0 0 595 842\"\n"
         "*DefaultPaperDimension: A4\n"
         "*PaperDimension A4/A4: \"595 842\"\n";
}

// Runs a cupsd of its own for each test. SetUp makes the folders, writes the configuration, starts
// the service and polls until its socket answers. It skips when a program is missing or the
// service does not come up, so a machine without a print service reports a skip, not a failure.
class PrivateCupsd : public ::testing::Test {
 protected:
  void SetUp() override {
    cupsd_ = pl::findProgram("cupsd");
    // The sbin folders are often not on an ordinary user's PATH, hence the fixed second place.
    if (cupsd_.empty() && ::access("/usr/sbin/cupsd", X_OK) == 0) cupsd_ = "/usr/sbin/cupsd";
    lpadmin_ = pl::findProgram("lpadmin");
    if (lpadmin_.empty() && ::access("/usr/sbin/lpadmin", X_OK) == 0)
      lpadmin_ = "/usr/sbin/lpadmin";
    if (cupsd_.empty() || lpadmin_.empty() || pl::findProgram("lp").empty())
      GTEST_SKIP() << "the print service (cupsd, lpadmin, lp) is not installed";
    // The service runs its filters as another user, who has to reach them.
    ::chmod(dir.path().c_str(), 0755);
    for (const char* sub : {"spool", "cache", "state", "log", "ppd", "out", "filter"})
      std::filesystem::create_directories(dir / sub);
    ::chmod((dir / "out").c_str(), 0777);
    // A Unix socket path must fit in 108 bytes on Linux, so the folder above it has to stay short.
    socket_ = dir / "cups.sock";
    // Open access to /admin lets lpadmin create the queue without a password.
    dir.write("cupsd.conf",
              "Listen " + socket_ +
                  "\n"
                  "Browsing No\n"
                  "BrowseLocalProtocols none\n"
                  "WebInterface No\n"
                  "LogLevel info\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    // cupsd refuses file: devices unless FileDevice is on. Every path named here leads into the
    // temporary folder, where the defaults would be system folders.
    dir.write("cups-files.conf",
              "FileDevice Yes\n"
              "ServerRoot " +
                  dir.path() + "\nRequestRoot " + (dir / "spool") + "\nTempDir " + (dir / "spool") +
                  "\nCacheDir " + (dir / "cache") + "\nStateDir " + (dir / "state") +
                  "\nPrintcap " + (dir / "printcap") + "\nAccessLog " + (dir / "log/access_log") +
                  "\nErrorLog " + (dir / "log/error_log") + "\nPageLog " + (dir / "log/page_log") +
                  "\n");
    int code = 0;
    // With -f cupsd stays in the foreground, so daemon_ holds the service itself and its pid is
    // the one to signal; a service that forked away would escape TearDown.
    if (!daemon_.start({cupsd_, "-f", "-c", dir / "cupsd.conf", "-s", dir / "cups-files.conf"},
                       std::string(), &code))
      GTEST_SKIP() << "cupsd could not be started: " << std::strerror(code);
    const std::int64_t end = pl::monotonicMillis() + kStartMillis;
    while (!answering()) {
      // An exited process ends the wait at once instead of after 15 seconds. TearDown still runs
      // after a skip and stops a service that started but never answered.
      if (!daemon_.running() || pl::monotonicMillis() > end)
        GTEST_SKIP() << "cupsd does not run here: " << logTail(dir);
      pl::sleepMillis(50);
    }
  }
  void TearDown() override {
    if (daemon_.started() && daemon_.running()) {
      ::kill(daemon_.pid(), SIGTERM);
      // SIGTERM lets cupsd finish by itself; if it has not ended after 5 seconds SIGKILL ends it,
      // and wait collects the process.
      if (!daemon_.waitFor(5000)) {
        ::kill(daemon_.pid(), SIGKILL);
        daemon_.wait();
      }
    }
  }
  // Whether the service answers on its socket.
  bool answering() const {
    ProgramLimitsFor limits;
    const auto r = pl::runForOutput({"lpstat", "-h", socket_, "-r"}, limits.limits);
    // The text is checked as well as the exit code: a report that the scheduler is not running
    // does not contain "is running".
    return r && r->exitCode == 0 && r->text.find("is running") != std::string::npos;
  }
  // lpadmin on the private service; its standard error when it fails.
  bool admin(const std::vector<std::string>& args, std::string& said) const {
    std::vector<std::string> argv = {lpadmin_, "-h", socket_};
    argv.insert(argv.end(), args.begin(), args.end());
    ProgramLimitsFor limits;
    const pl::ProgramRun r = pl::runProgram(argv, limits.limits);
    said = r.output.errors;
    // The exit code counts when the program ended by itself, not when it was stopped.
    return r.end == pl::ProgramRun::End::Exited && r.output.exitCode == 0;
  }

  struct ProgramLimitsFor {
    ProgramLimitsFor() {
      // Ten seconds at most for one lpstat or lpadmin call; standard error is collected for admin
      // to hand on.
      limits.timeoutMillis = 10'000;
      limits.collectErrors = true;
    }
    pl::ProgramLimits limits;
  };

  // Declared before daemon_ and so destroyed after it: the service's folder object outlives the
  // process object.
  TempDir dir;
  std::string socket_;

 private:
  std::string cupsd_, lpadmin_;
  pl::Process daemon_;
};

TEST_F(PrivateCupsd, APagePrintedOnAQueueArrivesInItsDeviceFile) {
  const std::string filter = dir / "filter/pass-on";
  // A CUPS filter gets the document's file name as its sixth argument, or the document on standard
  // input when there is none. exec makes cat's exit status the filter's.
  dir.write("filter/pass-on", "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; fi\nexec cat\n");
  ::chmod(filter.c_str(), 0755);
  dir.write("queue.ppd", description(filter));
  const std::string device = dir / "out/queue.prn";
  std::string said;
  // -E after -p enables the queue and lets it accept jobs; placed before -p it would ask for
  // encryption instead.
  ASSERT_TRUE(
      admin({"-p", "Plotroom", "-E", "-v", "file://" + device, "-P", dir / "queue.ppd"}, said))
      << said << logTail(dir);

  // The layer finds the queue's description in the service's folder, and lp
  // the service on its socket.
  EnvFor root("CUPS_SERVERROOT", dir.path());
  EnvFor server("CUPS_SERVER", socket_);
  ASSERT_FALSE(pl::print::queueDescription("Plotroom").empty());
  pl::print::DeviceMode mode;
  // Two copies do not change the page count in the file, which stays at %%Pages: 1 below.
  mode.copies = 2;
  const pl::Hdc dc = pl::print::createPrinterDc("Plotroom", &mode);
  ASSERT_NE(dc, 0u);
  pl::print::DocInfo info;
  // Quotes of both kinds and spaces have to reach %%Title unchanged.
  info.name = "Yorvane - Plan \"A\" of 'Site 3'";
  ASSERT_GT(pl::print::startDoc(dc, info), 0) << pl::print::printError();
  ASSERT_GT(pl::print::startPage(dc), 0);
  pl::moveTo(dc, 10, 10, nullptr);
  pl::lineTo(dc, 200, 300);
  ASSERT_GT(pl::print::endPage(dc), 0);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  pl::deleteDc(dc);

  const std::int64_t end = pl::monotonicMillis() + kJobMillis;
  std::string printed;
  // The service writes the file in its own process, so the whole file is read again every 100 ms
  // until %%EOF, the closing comment of a PostScript document, has arrived. At the time limit the
  // loop leaves with what there is, and the assertion after it fails with the log.
  while ((printed = slurp(device)).find("%%EOF") == std::string::npos &&
         pl::monotonicMillis() < end)
    pl::sleepMillis(100);
  ASSERT_NE(printed.find("%%EOF"), std::string::npos) << logTail(dir);
  // rfind from position 0 matches at the very start or not at all.
  EXPECT_EQ(printed.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(printed.find("%%Title: (Yorvane - Plan \"A\" of 'Site 3')"), std::string::npos);
  EXPECT_NE(printed.find("<< /PageSize [595 842] >> setpagedevice"), std::string::npos);
  EXPECT_NE(printed.find("%%Pages: 1\n"), std::string::npos);
  // The service took the job with the document's title.
  const auto jobs = pl::runForOutput({"lpstat", "-h", socket_, "-W", "completed", "-o", "-l"});
  ASSERT_TRUE(jobs);
  // Job ids are the queue's name, a hyphen and a number.
  EXPECT_NE(jobs->text.find("Plotroom-"), std::string::npos) << jobs->text;
}

}  // namespace
