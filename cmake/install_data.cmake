# Copies the data folder beside the programs, file by file, rewriting only the
# files that differ: tests that are running read these files, and a copy of
# the whole folder would remove and rewrite each of them under the readers.
#   cmake -DFROM=<data folder> -DTO=<installation folder> -P install_data.cmake
file(GLOB_RECURSE files RELATIVE "${FROM}" LIST_DIRECTORIES false "${FROM}/*")
foreach(name IN LISTS files)
  get_filename_component(folder "${TO}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${FROM}/${name}" "${TO}/${name}" ONLY_IF_DIFFERENT)
endforeach()
# The terminal programs of the system link are run from there.
foreach(program yvterm yvtermb yvterme)
  if(EXISTS "${TO}/${program}")
    file(CHMOD "${TO}/${program}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
