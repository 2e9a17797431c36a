#pragma once
// A folder of six small pictures of our own for the album and slide-show
// runs: landscape, portrait and square ones, named so that their sorted
// order is the order of the table. BEACH has a text of its name (its
// document link on the page, its text page in the show) and HARBOUR a
// sound of its name (its sound link). Beside it, a slide-show script that
// plays one picture alone and then the whole folder, with step delays and
// picture titles of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/tests/jpeg_writer.h"

namespace albumrun {

struct Fixture_Picture {
  const char* name;
  int width, height;
};
inline constexpr Fixture_Picture kPictures[] = {{"BEACH", 96, 64}, {"CASTLE", 64, 96},
                                                {"DUNES", 80, 80}, {"HARBOUR", 120, 60},
                                                {"MILL", 60, 90},  {"TOWER", 48, 96}};
inline constexpr int kPictureCount = static_cast<int>(std::size(kPictures));
inline constexpr const char* kTextPicture = "BEACH";
inline constexpr const char* kSoundPicture = "HARBOUR";
inline constexpr const char* kBeachText = "The beach at low tide.\r\nShells and a dog.\r\n";
// The script's step delays, in hundredths of a second: the first picture's
// and the folder's.
inline constexpr int kScriptFirstDelay = 200, kScriptFolderDelay = 100;

// A WAV file of a tenth of a second of silence (8 kHz, 8 bits, mono).
inline std::string silentWav() {
  constexpr int kSamples = 800;
  auto word = [](unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  };
  auto half = [](unsigned v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  };
  std::string wav = "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + half(1) + half(1) +
                    word(8000) + word(8000) + half(1) + half(8) + "data" + word(kSamples);
  wav.append(kSamples, static_cast<char>(0x80));
  return wav;
}

inline std::string hostPicture(const std::string& folder, const Fixture_Picture& p) {
  return folder + "/" + p.name + ".JPG";
}

// The six pictures and the two companions in the folder (a Linux path,
// made when absent).
inline void makePictureFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const Fixture_Picture& p : kPictures)
    devicetest::writeJpeg(hostPicture(folder, p), p.width, p.height);
  std::ofstream(folder + "/" + kTextPicture + ".TXT", std::ios::binary) << kBeachText;
  std::ofstream(folder + "/" + kSoundPicture + ".WAV", std::ios::binary) << silentWav();
}

// A Linux path as the program names files: drive C, backslashes.
inline std::string driveForm(const std::string& path) {
  std::string form = "C:" + path;
  for (char& c : form)
    if (c == '/') c = '\\';
  return form;
}

// The script's text: a comment, the first picture alone after its delay
// and the title switch, then the whole folder at a shorter delay. The
// folder is given in the program's form (driveForm).
inline std::string slideShowScript(const std::string& programFolder) {
  return "# A day at the sea: the beach alone, then every picture\r\n"
         "~~TI=" +
         std::to_string(kScriptFirstDelay) +
         "\r\n"
         "~~TITLE=1\r\n" +
         programFolder + "\\" + kTextPicture +
         ".JPG\r\n"
         "\r\n"
         "~~TI=" +
         std::to_string(kScriptFolderDelay) + "\r\n" + programFolder + "\r\n";
}

// The script as YSH_SEA.TXT in the folder given; its Linux path.
inline std::string writeSlideShowScript(const std::string& folder,
                                        const std::string& programPictureFolder) {
  const std::string path = folder + "/YSH_SEA.TXT";
  std::ofstream(path, std::ios::binary) << slideShowScript(programPictureFolder);
  return path;
}

}  // namespace albumrun
