#pragma once
// The record sequence both model file types share (colour table, colour and
// group records, the facet's options, loops, normal, vertices and vertex
// normals), read through the one primitive a file type supplies: the numbers
// of its next record. The y3b reader reads framed binary records, the y3d
// reader one record a line.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "viewer/message_pool.h"
#include "viewer/model_assembly.h"
#include "viewer/model_loader.h"
#include "viewer/model_readers.h"

namespace vz {

// A record that could not be read: the reason quoted in the chunk message.
struct RecordFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FacetReader {
 public:
  FacetReader(ModelAssembly& assembly, const char* fileTag) : assembly_(assembly), tag_(fileTag) {}
  virtual ~FacetReader() = default;

 protected:
  enum class ColourRecord { colour, group, textureTable };

  // The numbers of the next record: how many of count could be read; the
  // reason is raised when not even the first could.
  virtual int numbers(int32_t* values, int count, const char* reason) = 0;
  virtual int numbers(double* values, int count, const char* reason) = 0;
  // True when count more records of the given numbers (of valueBytes each in
  // a binary file) can still be in what is left of the file.
  virtual bool fits(int64_t count, int numbers, int valueBytes) const = 0;
  // Where the next record begins: a byte or a line number for the messages.
  virtual int position() const = 0;
  // The texture table after its mark; only the y3b file has the mark.
  virtual void readTextureTable() { throw RecordFailure("no texture table mark in this file"); }

  // A record that must hold all count numbers.
  template <typename T>
  void record(T* values, int count, const char* reason) {
    if (numbers(values, count, reason) < count) throw RecordFailure(reason);
  }
  void readColourTable();
  ColourRecord readColourRecord(ModelFace& face);
  // The facet after its colour records; false after its failure was logged.
  bool readFacetBody(ModelFace& face);
  // "\nCM<tag>Loader load '<tag>' file fail when loading <chunk> chunk!..."
  void report(bool warning, const char* chunk, int at, const char* reason) const;

  ModelAssembly& assembly_;
  const char* tag_;  // "Y3B" or "Y3D"
  bool hasTextureMark_ = false;
  const char* mixColourError_ = "";
  const char* texturedVertexError_ = "";

 private:
  void readGroupRecord();
  void readOptions();
  void readLoops(std::vector<IndexLoop>& loops);
  void readFaceNormal(ModelFace& face);
  void readVertices(IndexLoop& loop, bool textured);
  void readVertexNormals();
};

// The load of both file types: a file Body cannot open gives the built-in
// model; a file whose body Body reads becomes the model.
template <typename Body>
bool loadWithBody(CModelLoader& loader, ModelAssembly& assembly, ModelData& model,
                  const std::string& fileName) {
  Body body(fileName, assembly);
  if (fileName.empty() || !body.opened()) {
    loader.loadDefaultModel(model);
    logError("Open '%s' fail!\nUsing default model!\n", fileName.c_str());
    return false;
  }
  const bool ok = body.read();
  assembly.clearTransforms();
  if (ok) assembly.assemble(model);
  return ok;
}

}  // namespace vz
