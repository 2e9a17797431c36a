#pragma once
// What ezdxf (Debian's python3-ezdxf) lists of the model-space LINEs and
// POINTs of DXF drawings: tests/data/list_model_lines.py run once per
// folder list and test run by Debian's own python, into a temporary file
// that is read back and removed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace yv::test {

struct Listed_Entity {
  std::string layer;
  double xyz[6]{};  // a POINT's place, or a LINE's start and end
};

struct Listed_Drawing {
  std::string path;
  std::string release;  // $ACADVER of the header, "-" when it has none
  std::string refusal;  // why ezdxf could not read it; empty when it did
  std::vector<Listed_Entity> lines, points;
};

inline std::vector<Listed_Drawing> parseEzdxfListing(std::istream& in) {
  std::vector<Listed_Drawing> drawings;
  std::string row;
  while (std::getline(in, row)) {
    std::istringstream fields(row);
    std::string kind;
    std::getline(fields, kind, '\t');
    if (kind == "FILE") {
      Listed_Drawing d;
      std::getline(fields, d.path, '\t');
      std::getline(fields, d.release, '\t');
      if (d.release == "!") std::getline(fields, d.refusal);
      drawings.push_back(std::move(d));
      continue;
    }
    if (drawings.empty() || (kind != "L" && kind != "P")) continue;
    Listed_Entity e;
    std::getline(fields, e.layer, '\t');
    const int values = kind == "L" ? 6 : 3;
    for (int i = 0; i < values; ++i) fields >> e.xyz[i];
    (kind == "L" ? drawings.back().lines : drawings.back().points).push_back(e);
  }
  return drawings;
}

// Runs the script of tests/data by Debian's own python (which has ezdxf,
// even when another python comes first on PATH) with a new temporary
// output file and the paths, then hands the output to read and removes
// it. False, with a test failure, when the script did not run.
template <typename Read>
bool runEzdxfScript(const std::string& name, const std::vector<std::string>& paths, Read read) {
  std::string out = (std::filesystem::temp_directory_path() / "yvezdxfXXXXXX").string();
  const int fd = ::mkstemp(out.data());
  if (fd < 0) {
    ADD_FAILURE() << "no temporary file for the ezdxf listing";
    return false;
  }
  ::close(fd);
  const std::string script = std::string(YV_TEST_DATA) + "/" + name;
  std::vector<std::string> args{"python3", script, out};
  args.insert(args.end(), paths.begin(), paths.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execv("/usr/bin/python3", argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  const bool ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ran) {
    std::ifstream in(out);
    read(in);
  } else {
    ADD_FAILURE() << name << " failed: is python3-ezdxf installed (scripts/deps)?";
  }
  std::filesystem::remove(out);
  return ran;
}

// The listing of every drawing under the folders; empty with a test
// failure when the script did not run.
inline std::vector<Listed_Drawing> ezdxfListing(const std::vector<std::string>& folders) {
  std::vector<Listed_Drawing> drawings;
  runEzdxfScript("list_model_lines.py", folders,
                 [&](std::istream& in) { drawings = parseEzdxfListing(in); });
  return drawings;
}

}  // namespace yv::test
