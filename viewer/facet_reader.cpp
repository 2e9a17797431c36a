/*
 * Carries the file's numbers into assembly_ and the ModelFace, with fits() bounding the counts
 * that size the work. A caller takes colour records through readColourRecord, whose result tells
 * it what was consumed, then the rest of the facet through readFacetBody. A facet's records are
 * told apart by their order alone, and the options read first decide how many follow. Failures
 * travel as RecordFailure: readFacetBody catches and logs them, while readColourTable and
 * readColourRecord leave them to their caller.
 */
#include "viewer/facet_reader.h"

#include <string>

#include "viewer/message_pool.h"

namespace vz {
namespace {

constexpr int32_t kGroupMark = -999;
constexpr int32_t kTextureTableMark = -9999;

}  // namespace

void FacetReader::report(bool warning, const char* chunk, int at, const char* reason) const {
  const bool binary = std::string(tag_) == "Y3B";
  if (warning)
    logWarning(
        binary
            ? "\nCMY3BLoader load 'y3b' file fail when loading %s chunk!\nError byte %d:\n  %s\n"
            : "\nCMY3DLoader load 'y3d' file fail when loading %s chunk!\nError line %d:\n  %s\n",
        chunk, at, reason);
  else
    logError(
        binary
            ? "\nCMY3BLoader load 'y3b' file fail when loading %s chunk!\nError byte %d:\n  %s\n"
            : "\nCMY3DLoader load 'y3d' file fail when loading %s chunk!\nError line %d:\n  %s\n",
        chunk, at, reason);
}

void FacetReader::readColourTable() {
  int32_t count = 0;
  record(&count, 1, "Read number of color error!");
  if (count < 1) throw RecordFailure("number of color in color table < 1!");
  // Checked before startColourTable, so an impossible count is turned away before the assembly's
  // table is touched. In a binary file 1000 colours need 12000 bytes.
  if (!fits(count, 3, 4))
    throw RecordFailure("number of color in color table is more than the file holds!");
  assembly_.startColourTable();
  for (int32_t i = 1; i <= count; ++i) {
    int32_t rgb[3];
    record(rgb, 3, "Read color value error!");
    assembly_.setColour(i, rgb);
  }
}

FacetReader::ColourRecord FacetReader::readColourRecord(ModelFace& face) {
  const char* reason = "read color index or matrix head mark error!";
  FacetColour colour;
  record(&colour.colour, 1, reason);
  if (colour.colour == kGroupMark) {
    readGroupRecord();
    return ColourRecord::group;
  }
  // Without hasTextureMark_, -9999 counts as an ordinary negative colour and goes on to the mix
  // below.
  if (hasTextureMark_ && colour.colour == kTextureTableMark) {
    readTextureTable();
    return ColourRecord::textureTable;
  }
  // How many numbers come before the pair depends on the signs: colour 5 has none, colour -1 with
  // mix 3 has that one, and colour -1 with mix -1 has three RGB values as well.
  if (colour.colour < 0) {
    record(&colour.mix, 1, reason);
    if (colour.mix < 0) record(colour.mixRgb, 3, mixColourError_);
  }
  int32_t pair[2];
  // Calls numbers() directly because the two gaps have different messages: it raises the
  // transparency reason itself when nothing could be read, and a result of 1 means that only the
  // display group is missing.
  if (numbers(pair, 2, "read color transparency rate error!") < 2)
    throw RecordFailure("Display group number reading error.");
  colour.transparency = pair[0];
  colour.displayGroup = pair[1];
  assembly_.applyColour(face, colour);
  return ColourRecord::colour;
}

void FacetReader::readGroupRecord() {
  int32_t words[2];  // s (not used) and the mark
  record(words, 2, "read translate parameter error!");
  if (words[1] == 1) {
    double lines[3][3];
    record(lines[0], 3, "read matrix line1 error!");
    record(lines[1], 3, "read matrix line2 error!");
    record(lines[2], 3, "read matrix line3 error!");
    assembly_.beginGroup(lines[0], lines[1], lines[2]);
  } else if (words[1] == 2) {
    if (!assembly_.endGroup()) throw RecordFailure("Matrix start and finish mark is not math!!!\n");
  } else {
    throw RecordFailure("translate parameter B is neither 1 nor 2!");
  }
}

void FacetReader::readOptions() {
  int32_t w[6];
  record(w, 6, "read operation num_loops, sum_verts, lvisi, norde, norma_p, iplan_n_in error!");
  FacetOptions& o = assembly_.options;
  o = FacetOptions{w[0], w[1], w[2], w[3], w[4], w[5]};
  if (o.sum_verts < 2)
    throw RecordFailure("options.sum_verts should be equal to or greater than 2!");
  // Even an untextured vertex takes three eight-byte numbers in a binary file, so this bounds the
  // memory and the loops that later depend on sum_verts.
  if (!fits(o.sum_verts, 3, 8))
    throw RecordFailure("options.sum_verts is more than the file holds!");
}

void FacetReader::readLoops(std::vector<IndexLoop>& loops) {
  const FacetOptions& o = assembly_.options;
  // A single loop has no count record in the file and takes all of sum_verts. readFacetBody has
  // already turned away values below 1.
  if (o.num_loops < 2) {
    loops.resize(1);
    loops[0].set(o.sum_verts, nullptr);
    return;
  }
  if (!fits(o.num_loops, 1, 4))
    throw RecordFailure("options.num_loops is more than the file holds!");
  loops.resize(static_cast<std::size_t>(o.num_loops));
  // Summed in 64 bits because large counts could overflow 32. As each count is at least 2, an
  // equal sum also keeps every loop within the checked sum_verts: for 7 vertices, loops of 4 and 3
  // pass, 4 and 4 fail.
  int64_t total = 0;
  for (IndexLoop& loop : loops) {
    int32_t n = 0;
    record(&n, 1, "read vertices number error!");
    if (n < 2) throw RecordFailure("vertices number < 2! it should be equal to or greater than 2!");
    loop.set(n, nullptr);
    total += n;
  }
  // The loops share out the facet's vertices; the normals follow them.
  if (total != o.sum_verts)
    throw RecordFailure("sum of the loops' vertices numbers is not options.sum_verts!");
}

void FacetReader::readFaceNormal(ModelFace& face) {
  // A facet of two vertices has no normal record; reading one would consume its first vertex. The
  // face keeps the normal it came with.
  if (assembly_.options.sum_verts < 3) return;
  double n[3];
  record(n, 3, "read face normal error!");
  face.normal = assembly_.transformedNormal(n[0], n[1], n[2]);
}

void FacetReader::readVertices(IndexLoop& loop, bool textured) {
  const char* reason = textured ? texturedVertexError_ : "read vertices data error!";
  loop.indices.reserve(static_cast<std::size_t>(loop.count));
  for (int32_t i = 0; i < loop.count; ++i) {
    double v[5] = {0, 0, 0, 0, 0};
    record(v, textured ? 5 : 3, reason);
    loop.indices.push_back(assembly_.addVertex(v[0], v[1], v[2], v[3], v[4]));
  }
}

void FacetReader::readVertexNormals() {
  for (int32_t i = 0; i < assembly_.options.sum_verts; ++i) {
    double n[3];
    record(n, 3, "read vertices normal error!");
    assembly_.addVertexNormal(n[0], n[1], n[2]);
  }
}

bool FacetReader::readFacetBody(ModelFace& face) {
  // Taken again ahead of each step, so that a message gives the place where the failing step
  // began, not where reading stopped.
  int before = position();
  try {
    readOptions();
  } catch (const RecordFailure& failure) {
    report(false, "operation", before, failure.what());
    return false;
  }
  if (assembly_.options.norma_p == 1) assembly_.alignVertexNormals();
  if (assembly_.options.num_loops < 1) {
    logError("num_loops < 1!\n");
    return false;
  }
  const char* chunk = "vertices number";
  try {
    std::vector<IndexLoop> loops;
    before = position();
    readLoops(loops);
    chunk = "face normal";
    before = position();
    readFaceNormal(face);
    chunk = "vertices";
    for (IndexLoop& loop : loops) {
      before = position();
      readVertices(loop, face.hasTexture);
    }
    // The face gets its loops only once all vertices are read, so a failure before this point
    // leaves its previous loops in place.
    face.numLoops = static_cast<int32_t>(loops.size());
    face.vertIndexLoops = std::move(loops);
    if (assembly_.options.norma_p == 1) {
      chunk = "vertices normal";
      before = position();
      readVertexNormals();
    }
  } catch (const RecordFailure& failure) {
    report(true, chunk, before, failure.what());
    return false;
  }
  return true;
}

}  // namespace vz
