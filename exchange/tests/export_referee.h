#pragma once
// The outside referee of written DXF files: Debian's ezdxf reads the file
// strictly, audits it and lists its layers, blocks and entities (one line
// each: "LAYER\tname\tcolour\tline type", "BLOCK\tname\tbase",
// "ENT\towner\tkind\tlayer\tcolour\tvalues\textended data").
#include <string>
#include <vector>

namespace yv::test {

struct Referee_Verdict {
  bool ran = false;  // ezdxf read the file (false: it raised, or is missing)
  int errors = -1, fixes = -1;
  std::string acadver;                // as ezdxf loaded it (AC1012 and AC1014 load as AC1015)
  std::vector<std::string> findings;  // audit messages and anything else printed
  std::vector<std::string> lines;     // LAYER, BLOCK and ENT lines
};

Referee_Verdict ezdxfReferee(const std::string& file);
// The lines of the verdict that begin with prefix ("ENT\t*MODEL\tLINE").
std::vector<std::string> linesStarting(const Referee_Verdict& v, const std::string& prefix);
// The release text in the file's own $ACADVER (ASCII files).
std::string fileAcadver(const std::string& file);

}  // namespace yv::test
