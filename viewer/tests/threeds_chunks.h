/*
 * Turns a tree of Chunk values into the bytes of a 3DS file. The helpers make nodes or wrap the
 * nodes given to them, and no node is serialised until bytes() walks the tree down from the chunk
 * it is called on. Until then a test can change a node's data or length and so spoil one place in
 * an otherwise sound file. Numbers are written low byte first, whatever the host's byte order.
 */
#pragma once
// 3DS files built chunk by chunk, for the reader's tests and the fuzz
// target's seeds: objects with vertices, faces, face materials and mapping
// coordinates, materials with a colour and a texture, and the main and mesh
// chunks around them.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vz::test {

// One chunk: its identifier, data bytes and sub-chunks; bytes() gives the
// chunk with its 6-byte header (or a chosen length, to write bad files).
struct Chunk {
  std::uint16_t id;
  std::string data;
  std::vector<Chunk> children;
  long length = -1;  // -1: the true length

  // The size is taken from the finished body, so sub-chunks are serialised first. A chosen length
  // changes this chunk's length field and nothing else: Chunk{0x4000, "x", {}, 3} still gives 7
  // bytes, and its parents count all 7.
  std::string bytes() const {
    std::string body = data;
    for (const Chunk& child : children) body += child.bytes();
    std::string out;
    put16(out, id);
    put32(out, length >= 0 ? std::uint32_t(length) : std::uint32_t(body.size() + 6));
    return out + body;
  }
  // Keeps the low 16 bits, so a list of 65536 entries would get the count 0.
  static void put16(std::string& out, unsigned v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8 & 0xFF));
  }
  static void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
  }
  static void putFloat(std::string& out, float f) {
    std::uint32_t bits;
    // Copies the bit pattern; converting the value instead would turn 0.5 into 0.
    std::memcpy(&bits, &f, 4);
    put32(out, bits);
  }
};

// Appending the literal "\0" would add nothing, since it reads as an empty C string; the
// one-character string does add the zero byte.
inline std::string text0(const std::string& s) { return s + std::string(1, '\0'); }

inline Chunk vertices(const std::vector<std::array<float, 3>>& points) {
  std::string d;
  Chunk::put16(d, unsigned(points.size()));
  for (const auto& p : points)
    for (float f : p) Chunk::putFloat(d, f);
  return {0x4110, d, {}};
}

inline Chunk faces(const std::vector<std::array<unsigned, 3>>& list,
                   std::vector<Chunk> children = {}) {
  std::string d;
  Chunk::put16(d, unsigned(list.size()));
  // Each face takes 8 bytes: three vertex indices and one more 16-bit value.
  for (const auto& f : list) {
    for (unsigned i : f) Chunk::put16(d, i);
    Chunk::put16(d, 7);
  }
  return {0x4120, d, std::move(children)};
}

inline Chunk faceMaterials(const std::string& name, const std::vector<unsigned>& list) {
  std::string d = text0(name);
  Chunk::put16(d, unsigned(list.size()));
  for (unsigned i : list) Chunk::put16(d, i);
  return {0x4130, d, {}};
}

inline Chunk mapping(const std::vector<std::array<float, 2>>& pairs) {
  std::string d;
  Chunk::put16(d, unsigned(pairs.size()));
  for (const auto& p : pairs)
    for (float f : p) Chunk::putFloat(d, f);
  return {0x4140, d, {}};
}

inline Chunk object(const std::string& name, std::vector<Chunk> mesh) {
  return {0x4000, text0(name), {Chunk{0x4100, "", std::move(mesh)}}};
}

inline Chunk material(const std::string& name, std::array<unsigned, 3> rgb,
                      const std::string& file) {
  // This sub-chunk is written by hand into the data. Its length 9 is the 6-byte header plus three
  // colour bytes.
  std::string colour;
  Chunk::put16(colour, 0x0011);
  Chunk::put32(colour, 9);
  for (unsigned c : rgb) colour.push_back(char(c));
  std::vector<Chunk> parts = {{0xA000, text0(name), {}}, {0xA020, colour, {}}};
  if (!file.empty()) parts.push_back({0xA200, "", {Chunk{0xA300, text0(file), {}}}});
  return {0xAFFF, "", std::move(parts)};
}

inline Chunk meshData(std::vector<Chunk> children) {
  std::string version;
  Chunk::put32(version, 3);
  // The version goes in front, so the caller's first child ends up as children[1]; mainChunk()
  // shifts its children in the same way.
  children.insert(children.begin(), Chunk{0x3D3E, version, {}});
  return {0x3D3D, "", std::move(children)};
}

inline Chunk mainChunk(std::vector<Chunk> children, unsigned version = 3) {
  std::string v;
  Chunk::put32(v, version);
  children.insert(children.begin(), Chunk{0x0002, v, {}});
  return {0x4D4D, "", std::move(children)};
}

// A triangle and a square of two triangles, the square textured.
inline Chunk twoObjects(bool materialsFirst) {
  std::vector<Chunk> mesh;
  // The name Red occurs twice on purpose, and the list for "tri" names face 5 although that object
  // has one face.
  std::vector<Chunk> materials = {material("Red", {255, 128, 0}, ""),
                                  material("Wood", {10, 20, 30}, "wood.bmp"),
                                  material("Red", {1, 1, 1}, "")};
  std::vector<Chunk> objects = {
      object("tri", {vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                     faces({{0, 1, 2}}, {faceMaterials("Red", {0, 5})})}),
      object("square", {vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                        mapping({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                        faces({{0, 1, 2}, {0, 2, 3}},
                              {faceMaterials("Wood", {1}), Chunk{0x4150, "smooth", {}}})}),
      Chunk{0x4700, "a camera", {}}};
  if (materialsFirst) {
    mesh = materials;
    mesh.insert(mesh.end(), objects.begin(), objects.end());
  } else {
    mesh = objects;
    mesh.insert(mesh.end(), materials.begin(), materials.end());
  }
  return mainChunk({meshData(mesh), Chunk{0xB000, "keyframes", {}}});
}

}  // namespace vz::test
