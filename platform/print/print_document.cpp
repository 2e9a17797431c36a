/*
 * Carries a print job from startDoc to endDoc: pages are written as PostScript into a spool file,
 * which then replaces the user's file, is turned into a PDF by gs, or is handed to a print queue
 * by lp. A table leads from a device context to its open job. startPage and endPage alternate in
 * between, and the drawing calls the context has collected move into the spool when a page ends or
 * just before an image. The document and page calls report failure by their return code and keep
 * the reason per thread for printError. abortDoc drops the spool and delivers nothing.
 */
#include "platform/print/print_document.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "platform/files.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc_state.h"
#include "platform/print/postscript.h"
#include "platform/print/postscript_drawing.h"
#include "platform/print/printer_dc.h"
#include "platform/program_output.h"
#include "platform/replace_files.h"
#include "platform/system.h"

namespace pl::print {
namespace {

// Where a document goes once it is ended.
enum class Delivery { File, Pdf, Queue };

// One document, from startDoc until endDoc or abortDoc. It is held by shared pointer, so the call
// that takes it out of the table can go on using it.
struct Job {
  int id = 0;
  std::string printer;
  std::string title;
  Delivery delivery = Delivery::File;
  std::string target;     // the file the user gets (File, Pdf), or the queue
  std::string spool;      // the file the PostScript is written to
  std::string replaced;   // File: the file the spool is renamed over (a link's target)
  std::string program;    // gs or lp
  DeviceMode mode;        // the context's settings when the document started
  bool twoSided = false;  // the printer offers printing on both sides
  std::ofstream out;
  int pages = 0;
  bool inPage = false;
};
using JobPtr = std::shared_ptr<Job>;

// Guards the table and nextJob, but not the fields of a job, which are used after the lock is
// released.
std::mutex jobsMutex;
int nextJob = 1;
std::map<Hdc, JobPtr>& jobs() {
  static std::map<Hdc, JobPtr> table;
  return table;
}

// The reason for the last failure on this thread. startDoc clears it; the page calls and endDoc do
// not, so a text can outlive a later success. Read it only after a call has failed.
thread_local std::string lastError;

// Two minutes for gs or lp to finish.
constexpr int kDefaultDeliveryMillis = 120'000;
constexpr std::size_t kMaxProgramOutput = 64 * 1024;
constexpr std::size_t kMaxReasonChars = 2000;
// Atomic because the setter may run on one thread while another is delivering a job.
std::atomic<int> deliveryMillis{kDefaultDeliveryMillis};

// Returns the error code, so that a caller can record the reason and leave in one statement.
int fail(std::string reason) {
  lastError = std::move(reason);
  return sp::error;
}

// Returns a copy of the pointer, which keeps the job alive once the lock is released, even if the
// table entry goes meanwhile.
JobPtr jobOf(Hdc dc) {
  std::lock_guard lock(jobsMutex);
  const auto it = jobs().find(dc);
  return it == jobs().end() ? nullptr : it->second;
}

void forget(Hdc dc) {
  std::lock_guard lock(jobsMutex);
  jobs().erase(dc);
}

// A program of PATH that can be run; empty when there is none.
std::string findProgram(const std::string& name) {
  const std::optional<std::string> path = getEnv("PATH");
  if (!path) return {};
  std::size_t begin = 0;
  // With "/usr/bin:/bin" (13 characters) begin takes the values 0 and 9, then 14, which ends the
  // loop. Empty entries are skipped, not taken as the current folder.
  while (begin <= path->size()) {
    std::size_t end = path->find(':', begin);
    if (end == std::string::npos) end = path->size();
    const std::string folder = path->substr(begin, end - begin);
    if (!folder.empty()) {
      const std::string candidate = folder + "/" + name;
      // A folder also passes the X_OK test when it may be searched, hence the second check.
      if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
        return candidate;
    }
    begin = end + 1;
  }
  return {};
}

// The file asked for with the save-file dialog; empty when cancelled.
std::string askFileName(const DocInfo& info, bool pdf) {
  OpenFileName ofn;
  ofn.owner = info.owner;
  ofn.title = "Print to File";
  ofn.filter = pdf ? "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*|"
                   : "PostScript Files (*.ps)|*.ps|All Files (*.*)|*.*|";
  ofn.defaultExt = pdf ? "pdf" : "ps";
  ofn.flags = ofn::overwritePrompt | ofn::pathMustExist | ofn::hideReadOnly;
  return getSaveFileName(ofn) ? ofn.file : std::string();
}

// An absolute Linux path, so that no program reads it as an option or a
// pipe.
std::string absolutePath(const std::string& name) {
  // The normalising works on the text alone and does not look at the disk. An error gives an empty
  // string, which startDoc reports as an unusable name.
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(nativePath(name), ec);
  return ec ? std::string() : p.lexically_normal().string();
}

// Ghostscript reads "%" in an output file name as a page-number format.
std::string gsOutputName(const std::string& path) {
  // Doubling makes the sign literal: "100%.pdf" is passed as "100%%.pdf".
  std::string out;
  for (const char c : path) {
    out.push_back(c);
    if (c == '%') out.push_back('%');
  }
  return out;
}

// Asked anew by startPage, so each page header has the context's measures at that moment.
DeviceGeometry pageOf(Hdc dc) {
  DeviceGeometry g;
  g.width = getDeviceCaps(dc, DeviceCap::HorzRes);
  g.height = getDeviceCaps(dc, DeviceCap::VertRes);
  g.pixelsPerInchX = getDeviceCaps(dc, DeviceCap::LogPixelsX);
  g.pixelsPerInchY = getDeviceCaps(dc, DeviceCap::LogPixelsY);
  g.physicalWidth = getDeviceCaps(dc, DeviceCap::PhysicalWidth);
  g.physicalHeight = getDeviceCaps(dc, DeviceCap::PhysicalHeight);
  g.offsetX = getDeviceCaps(dc, DeviceCap::PhysicalOffsetX);
  g.offsetY = getDeviceCaps(dc, DeviceCap::PhysicalOffsetY);
  return g;
}

// The drawing calls the printer context kept since the last time, taken
// off it.
std::vector<detail::RecordedOp> takeDrawing(Hdc dc) {
  // The exchange leaves an empty list behind, so no call is written twice. A context without a
  // recording gives an empty list.
  const detail::DcPtr d = detail::findDc(dc);
  if (!d || !d->recording) return {};
  return std::exchange(d->recording->ops, {});
}

// What was drawn so far goes into the page before what comes next.
void writeDrawing(Hdc dc, Job& job) { ps::writeDrawing(job.out, takeDrawing(dc)); }

void removeQuietly(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
}

// The PostScript written so far goes (a file's private copy with it).
void dropSpool(const Job& job) {
  // A File spool came from makeSiblingTemp and is given back through discardTemp; the others are
  // plain temporary files.
  if (job.delivery == Delivery::File)
    discardTemp(job.spool);
  else
    removeQuietly(job.spool);
}

// The IPP names of the settings lp passes on.
struct SidesName {
  std::int32_t duplex;
  const char* sides;
  ps::Sides page;
};
constexpr SidesName kSides[] = {{duplex::Simplex, "one-sided", ps::Sides::OneSided},
                                {duplex::Horizontal, "two-sided-long-edge", ps::Sides::LongEdge},
                                {duplex::Vertical, "two-sided-short-edge", ps::Sides::ShortEdge}};
// A duplex value not in the table counts as one-sided, the first entry, so that entry must stay
// first.
const SidesName& sidesOf(std::int32_t mode) {
  for (const SidesName& s : kSides)
    if (s.duplex == mode) return s;
  return kSides[0];
}
// orientation-requested: 3 portrait, 4 landscape.
int requestedOrientation(std::int32_t orient) { return orient == orientation::Landscape ? 4 : 3; }

// Each option and each value is an element of its own, so spaces in a title or queue name need no
// quoting. The spool file comes last.
std::vector<std::string> spoolerArguments(const Job& job) {
  std::vector<std::string> argv = {job.program,
                                   "-d",
                                   job.target,
                                   "-t",
                                   job.title.empty() ? "document" : job.title,
                                   "-n",
                                   std::to_string(job.mode.copies)};
  // The name sits in a fixed array that may be full to its last character, without a closing zero;
  // strnlen stops at the array's end.
  const std::string paper(job.mode.paperName,
                          ::strnlen(job.mode.paperName, sizeof job.mode.paperName));
  if (!paper.empty()) argv.insert(argv.end(), {"-o", "media=" + paper});
  argv.insert(argv.end(), {"-o", std::string("sides=") + sidesOf(job.mode.duplex).sides, "-o",
                           "orientation-requested=" +
                               std::to_string(requestedOrientation(job.mode.orientation)),
                           job.spool});
  return argv;
}

// Without -dBATCH and -dNOPAUSE gs would wait for input after the file or after each page, and the
// run would last until the time limit. Turning pages by their text is switched off, so they keep
// the orientation they were written with.
std::vector<std::string> converterArguments(const Job& job) {
  return {job.program,
          "-q",
          "-dSAFER",
          "-dBATCH",
          "-dNOPAUSE",
          "-dAutoRotatePages=/None",
          "-sDEVICE=pdfwrite",
          "-sOutputFile=" + gsOutputName(job.target),
          job.spool};
}

// What a program said on its standard error, on one line and not too long.
std::string ownWords(std::string_view said) {
  // A run of line breaks and tabs shrinks to one space and other control characters are dropped:
  // "a\r\n\tb\n" becomes "a b".
  std::string words;
  for (const char c : said) {
    const bool blank = c == '\n' || c == '\r' || c == '\t';
    if (blank && (words.empty() || words.back() == ' ')) continue;
    if (!blank && static_cast<unsigned char>(c) < 32) continue;
    words.push_back(blank ? ' ' : c);
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  if (words.size() > kMaxReasonChars) words = words.substr(0, kMaxReasonChars) + "...";
  return words;
}

// Runs the converter or the spooler on the written PostScript; false with
// the reason set when it failed.
bool deliver(Job& job) {
  // A File job needs no program: endDoc renames its spool instead.
  if (job.delivery == Delivery::File) return true;
  const bool pdf = job.delivery == Delivery::Pdf;
  const std::string name = std::filesystem::path(job.program).filename().string();
  ProgramLimits limits;
  // Read once, so the message below names the limit this run really had, even if it is changed
  // meanwhile.
  limits.timeoutMillis = deliveryMillis.load();
  limits.maxBytes = kMaxProgramOutput;
  limits.collectErrors = true;
  const ProgramRun run = runProgram(pdf ? converterArguments(job) : spoolerArguments(job), limits);
  if (run.end == ProgramRun::End::NotStarted) {
    lastError = "Could not start " + job.program + ": " + std::strerror(run.startError) + ".";
    return false;
  }
  if (run.end == ProgramRun::End::TimedOut) {
    // Rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and 1 ms gives 1.
    const int seconds = std::max(1, (limits.timeoutMillis + 999) / 1000);
    lastError = name + " did not finish within " + std::to_string(seconds) +
                (seconds == 1 ? " second" : " seconds") + " and was stopped: " +
                (pdf ? "no PDF file was made." : "nothing was printed on \"" + job.target + "\".");
    return false;
  }
  // The exit code alone decides; what the program wrote to standard error matters only after a
  // failure.
  if (run.output.exitCode == 0) return true;
  std::string words = ownWords(run.output.errors);
  if (words.empty()) words = "exit code " + std::to_string(run.output.exitCode);
  lastError = pdf ? "Ghostscript could not make the PDF file " + job.target + ": " + words
                  : "The print service did not take the job for \"" + job.target + "\": " + words;
  return false;
}

}  // namespace

const std::string& printError() { return lastError; }

int deliveryTimeLimitMillis() { return deliveryMillis.load(); }
// Zero and negative values become 1 ms, so the limit cannot be switched off here.
void setDeliveryTimeLimitMillis(int millis) { deliveryMillis.store(std::max(1, millis)); }

// The job enters the table only at the very end, so every early return leaves the context without
// a document.
int startDoc(Hdc dc, const DocInfo& info) {
  lastError.clear();
  const std::string printer = printerOfDc(dc);
  if (printer.empty()) return fail("This device context is no printer's.");
  if (jobOf(dc)) return fail("A document is already being printed on this device context.");
  auto job = std::make_shared<Job>();
  job->printer = printer;
  job->title = info.name;
  // Copies, paper and orientation for lp are fixed here; later changes to the context reach only
  // the sides in the page headers.
  printerDcMode(dc, job->mode);
  job->twoSided = duplexModes(printer).size() > 1;
  const bool pdf = isPdfPrinter(printer);
  const bool toFile = isFilePrinter(printer) || info.printToFile || !info.output.empty();
  // The PDF printer comes first: even with an output name given its job goes through gs. A queue
  // printer asked to print to a file yields plain PostScript.
  job->delivery = pdf ? Delivery::Pdf : toFile ? Delivery::File : Delivery::Queue;
  if (job->delivery == Delivery::Pdf) {
    // Looked up before the file dialog, so the user is not asked for a name that could not be
    // used.
    job->program = findProgram("gs");
    if (job->program.empty())
      return fail("The \"PDF file\" printer needs Ghostscript, whose gs program is not installed.");
  } else if (job->delivery == Delivery::Queue) {
    job->program = findProgram("lp");
    if (job->program.empty())
      return fail("The print service's lp program is not installed: nothing can be sent to \"" +
                  printer + "\".");
    job->target = printer;
  }
  if (job->delivery != Delivery::Queue) {
    std::string name = info.output;
    if (name.empty()) {
      name = askFileName(info, pdf);
      if (name.empty()) {
        lastError = "Printing was cancelled.";
        // A code of its own lets the caller tell a cancelled dialog from a failure.
        return sp::userAbort;
      }
    }
    job->target = absolutePath(name);
    if (job->target.empty()) return fail("The file name " + name + " cannot be used.");
  }
  if (job->delivery == Delivery::File) {
    // Written beside the file and renamed over it once complete: a failed
    // job leaves the old file as it was.
    job->replaced = replaceTargetOf(job->target);
    // A code other than 0 skips the temporary file, so the spool name stays empty and the shared
    // error return below reports that code.
    int code = replaceCheck(job->replaced);
    if (code == 0) job->spool = makeSiblingTemp(job->replaced, code);
    if (job->spool.empty())
      return fail("Cannot write " + job->target + ": " + writeFailureText(code));
  } else {
    int code = 0;
    job->spool = makeTempFile(tempDirectory(), "yvp", &code);
    if (job->spool.empty())
      return fail("No temporary file for the print job: " + std::string(std::strerror(code)));
  }
  job->out.open(job->spool, std::ios::binary | std::ios::trunc);
  if (!job->out) {
    // Saved first, because removing the spool may change errno.
    const int code = errno;
    dropSpool(*job);
    return fail("Cannot write " + job->spool + ": " + std::strerror(code));
  }
  ps::writeDocumentHeader(job->out, info.name);
  std::lock_guard lock(jobsMutex);
  // Numbers start at 1 and are taken under the lock, so two jobs cannot share one.
  job->id = nextJob++;
  jobs()[dc] = job;
  return job->id;
}

int startPage(Hdc dc) {
  const JobPtr job = jobOf(dc);
  if (!job) return fail("No document is being printed on this device context.");
  if (job->inPage) return fail("A page is already open.");
  // The page's sides as the context has them now, for a printer that can
  // print both.
  ps::Sides sides = ps::Sides::Unset;
  if (DeviceMode now; job->twoSided && printerDcMode(dc, now)) sides = sidesOf(now.duplex).page;
  // pages counts finished pages, so the first page gets number 0 + 1 = 1.
  ps::writePageHeader(job->out, job->pages + 1, pageOf(dc), sides);
  // The result is thrown away on purpose: taking it empties the recording, which would otherwise
  // land on this page.
  takeDrawing(dc);  // drawn outside any page
  job->inPage = true;
  // A stream that has failed stays failed, so this test also catches errors of earlier writes.
  return job->out ? 1 : fail("Writing the print job failed.");
}

int endPage(Hdc dc) {
  const JobPtr job = jobOf(dc);
  if (!job || !job->inPage) return fail("No page is open on this device context.");
  // Must come before the trailer, so that the drawing is inside the page.
  writeDrawing(dc, *job);
  ps::writePageTrailer(job->out);
  job->inPage = false;
  ++job->pages;
  return job->out ? 1 : fail("Writing the print job failed.");
}

int endDoc(Hdc dc) {
  const JobPtr job = jobOf(dc);
  if (!job) return fail("No document is being printed on this device context.");
  // Done before anything can fail, so the context is free for a new document whatever the outcome.
  // The local pointer keeps the job alive.
  forget(dc);
  // A page left open is finished here as endPage would do it, and counted before the trailer gets
  // the total.
  if (job->inPage) {
    writeDrawing(dc, *job);
    ps::writePageTrailer(job->out);
    ++job->pages;
  }
  ps::writeDocumentTrailer(job->out, job->pages);
  // Closing flushes the last buffered bytes, so the check after it catches a full disk before the
  // spool is renamed or sent.
  job->out.close();
  if (!job->out) {
    dropSpool(*job);
    return fail("Writing the print job into " + job->target + " failed.");
  }
  if (job->delivery == Delivery::File) {
    const int code = commitReplace(job->spool, job->replaced);
    return code == 0 ? 1
                     : fail("Writing the print job into " + job->target +
                            " failed: " + writeFailureText(code));
  }
  const bool delivered = deliver(*job);
  if (job->delivery != Delivery::File) removeQuietly(job->spool);
  if (!delivered) {
    // A failed gs run may leave part of a PDF under the target's name.
    if (job->delivery == Delivery::Pdf) removeQuietly(job->target);
    return sp::error;
  }
  return 1;
}

int abortDoc(Hdc dc) {
  const JobPtr job = jobOf(dc);
  if (!job) return fail("No document is being printed on this device context.");
  forget(dc);
  // Emptied so that calls of the dropped page do not stay in the recording.
  takeDrawing(dc);
  job->out.close();
  dropSpool(*job);
  return 1;
}

bool inDocument(Hdc dc) { return jobOf(dc) != nullptr; }

bool inPage(Hdc dc) {
  const JobPtr job = jobOf(dc);
  return job && job->inPage;
}

bool stretchDibBits(Hdc dc, int x, int y, int w, int h, const DibInfo& info,
                    std::span<const std::uint8_t> bits) {
  // Only 24-bit images are taken. The bounds also keep the negated height in range and the size
  // computed below far inside 64 bits.
  if (info.bitCount != 24 || info.width <= 0 || info.height == 0 || info.width > 1'000'000 ||
      info.height < -1'000'000 || info.height > 1'000'000)
    return false;
  // A negative height means the rows run from the top down; rows is the plain count, and the sign
  // travels on as the last argument of writeImage.
  const std::uint64_t rows =
      static_cast<std::uint64_t>(info.height < 0 ? -info.height : info.height);
  if (bits.size() < dibStride(info.width, 24) * rows) return false;
  if (const JobPtr job = jobOf(dc)) {
    if (!job->inPage) return false;
    // Earlier calls go into the page first, so the image covers them and later ones cover the
    // image.
    writeDrawing(dc, *job);
    ps::writeImage(job->out, x, y, w, h, info.width, static_cast<int>(rows), bits, info.height > 0);
    return static_cast<bool>(job->out);
  }
  // A printer context takes images only inside a document.
  if (!printerOfDc(dc).empty()) return false;
  // A recording keeps the image for each playing of its page.
  if (detail::recordImage(dc, {x, y, x + w, y + h}, info.width, info.height, bits)) return true;
  // An ordinary context gets the image by way of a bitmap selected into a temporary memory
  // context, which stretchBlt copies from.
  Surface surface;
  if (!dibBitsToSurface(info, bits, surface)) return false;
  const Hbitmap bitmap = bitmapFromSurface(std::make_shared<Surface>(std::move(surface)));
  const Hdc memory = createCompatibleDc(dc);
  const Hgdiobj previous = selectObject(memory, bitmap);
  const bool drawn =
      stretchBlt(dc, x, y, w, h, memory, 0, 0, info.width, static_cast<int>(rows), rop3::SrcCopy);
  // The former bitmap goes back first, so that the new one is no longer selected when it and the
  // memory context are deleted.
  selectObject(memory, previous);
  deleteDc(memory);
  deleteObject(bitmap);
  return drawn;
}

}  // namespace pl::print
