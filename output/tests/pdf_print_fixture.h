#pragma once
// A print to PDF of the test's own: a work folder in a fresh temporary
// folder, the boxes shown kept, and stand-ins for the converter (gs) and
// the print service's client (lp) first on PATH. The stand-in converter
// records its arguments as gui/tests/recording_program.h does, and writes
// its output file from its inputs: a conversion (pages turned, "/All")
// gives "pdf(<input>)", a join the inputs one after the other, so that a
// PDF's text shows which work files went into it and in what order. Its run
// number k fails (broken output, exit code 1) when "gs.failat" holds k.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "gui/tests/recording_program.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"

namespace pdftest {

namespace fs = std::filesystem;

struct Box {
  std::string text, caption;
};
inline std::vector<Box>& boxes() {
  static std::vector<Box> shown;
  return shown;
}

inline constexpr const char* kConverterScript =
    "conv=0; out=\n"
    "for a in \"$@\"; do case \"$a\" in -sOutputFile=*) out=${a#-sOutputFile=} ;;"
    " -dAutoRotatePages=/All) conv=1 ;; esac; done\n"
    "n=$(/usr/bin/wc -l < \"$0.args\")\n"
    "if [ -f \"$0.failat\" ] && [ \"$n\" -eq \"$(/bin/cat \"$0.failat\")\" ]; then\n"
    "  printf broken > \"$out\"; exit 1; fi\n"
    "t=$(/bin/mktemp)\n"
    "for a in \"$@\"; do case \"$a\" in -*) ;; *) if [ $conv = 1 ]; then printf 'pdf(' >> \"$t\";"
    " /bin/cat \"$a\" >> \"$t\"; printf ')' >> \"$t\"; else /bin/cat \"$a\" >> \"$t\"; fi ;;"
    " esac; done\n"
    "/bin/cat \"$t\" > \"$out\"; /bin/rm -f \"$t\"\n";

// The standard output of a command line run through the shell, all of it
// (poppler's tools read the PDFs back through it).
inline std::string output(const std::string& command) {
  std::string text;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    ::pclose(p);
  }
  return text;
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
inline void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PdfPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    boxes().clear();
    std::string pattern = (fs::temp_directory_path() / "pdfprintXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    work_ = root_ + "/work";
    fs::create_directories(work_);
    write(root_ + "/loc.ini", "[Location]\nWorkFileDir=" + work_ + "\n");
    setDirectoryIniFile((root_ + "/loc.ini").c_str());
    yv::System_Hooks hooks;
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned) {
      boxes().push_back({text, caption});
      return 1;
    };
    yv::setSystemHooks(hooks);
    programs_ = std::make_unique<helptest::Recording_Programs>(root_ + "/bin");
  }
  void TearDown() override {
    programs_.reset();
    yv::clearSystemHooks();
    yv::resetEngineState();
    yv::resetDirectories();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The stand-in converter on PATH (none until this is called).
  void addConverter() const {
    const std::string file = programs_->folder() + "/gs";
    std::ofstream(file) << helptest::Recording_Programs::kRecordingScript << kConverterScript;
    fs::permissions(file, fs::perms::owner_all);
  }
  void failConverterRun(int k) const {
    write(programs_->folder() + "/gs.failat", std::to_string(k));
  }
  std::vector<std::vector<std::string>> converterRuns() const { return programs_->runs("gs"); }
  std::string work(const std::string& name) const { return work_ + "/" + name; }
  std::string file(const std::string& name) const { return root_ + "/" + name; }
  // The PostScript work files of a captured sequence, one text each.
  void captured(const std::vector<std::string>& documents) const {
    for (std::size_t n = 0; n < documents.size(); ++n)
      write(work("tempps" + std::to_string(n) + ".ps"), documents[n]);
    Print_Job_State.psCount = static_cast<int>(documents.size());
  }
  // Print to PDF on, into the file named.
  void startPdf(const std::string& pdf) const {
    int status = -1;
    set_save_pdf_file(pdf, status);
    ASSERT_EQ(status, 0);
  }
  std::vector<std::string> workFilesLeft() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work_)) names.push_back(e.path().filename());
    return names;
  }

  std::string root_, work_;
  std::unique_ptr<helptest::Recording_Programs> programs_;
};

}  // namespace pdftest
