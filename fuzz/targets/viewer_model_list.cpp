// A model list (.KYM, the animation list the main program writes) given to
// the 3D viewer as its model: the data model built on the shipped
// configuration reads the list's models, each from the list itself, and
// their frames (a one-triangle y3b file beside the list).
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "viewer/data_model.h"
#include "viewer/message_pool.h"
#include "viewer/tests/viewer_app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The viewer's log goes into the current folder: the scratch folder.
  static const std::string folder = yv::fuzz::scratchFolder() + "/";
  static const std::string config = [] {
    const bool inScratch = ::chdir(folder.c_str()) == 0;
    (void)inScratch;
    vz::test::Y3bWriter frame;
    frame.colourTable(1);
    frame.triangle(1);
    std::ofstream(folder + "FRAME001.Y3B", std::ios::binary) << frame.bytes;
    return folder + "vuzo3d.ini";
  }();
  // The viewer writes its run guard into the configuration: every input
  // starts from the shipped one.
  std::filesystem::copy_file(YV_INSTALL_DIR "/INIFILES/VUZO3D.INI", config,
                             std::filesystem::copy_options::overwrite_existing);
  const std::string list = yv::fuzz::writeScratchFile("ANIRS.KYM", data, size);
  vz::test::resetViewerState();
  vz::CMessagePool::instance().clear();
  {
    vz::CDataModel model;
    model.setModelSection("MODEL0", list);
    model.build(folder, config, folder, "");
  }
  vz::CMessagePool::instance().clear();
  vz::test::resetViewerState();
  return 0;
}
