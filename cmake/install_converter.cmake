# Copies the DWG converter (dwg2dxf/: its script, package files and, when
# scripts/deps installed them, its node_modules) into the installation's
# dwg2dxf/ folder, rewriting only the files that differ. Its tests stay
# behind.
#   cmake -DFROM=<dwg2dxf folder> -DTO=<installation folder>/dwg2dxf -P install_converter.cmake
file(GLOB_RECURSE files RELATIVE "${FROM}" LIST_DIRECTORIES false "${FROM}/*")
foreach(name IN LISTS files)
  if(name MATCHES "^tests/")
    continue()
  endif()
  get_filename_component(folder "${TO}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${FROM}/${name}" "${TO}/${name}" ONLY_IF_DIFFERENT)
endforeach()
