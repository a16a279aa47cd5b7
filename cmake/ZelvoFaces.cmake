# zelvo_add_faces(): adds the calling folder's subfolders for this system's faces, each where it
# has a CMakeLists.txt: win32/ on Windows; posix/ and qt/ on Linux. The folder's own files are
# the system-free part; a face adds its files to the folder's targets.
function(zelvo_add_faces)
  if(WIN32)
    set(faces win32)
  else()
    set(faces posix qt)
  endif()
  foreach(face ${faces})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${face}/CMakeLists.txt)
      add_subdirectory(${face})
    endif()
  endforeach()
endfunction()
