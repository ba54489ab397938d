# check_library_names(library): the names an installed shared library goes
# by, for `library` (libphysics, say) under ${prefix}: the file of the full
# version VERSION (libphysics.so.0.1.0); its SONAME, the name programs record
# and the loader looks for, of the major and minor version alone, as 0.x
# promises nothing across minors (libphysics.so.0.1); a link of that name to
# the file; and a link the linker takes for -lphysics (libphysics.so).
# VERSION, VERSION_MAJOR and VERSION_MINOR are the project's.
function(check_library_names library)
  set(soname ${library}.so.${VERSION_MAJOR}.${VERSION_MINOR})
  file(GLOB versioned ${prefix}/lib*/${library}.so.${VERSION})
  if(NOT versioned OR IS_SYMLINK ${versioned})
    message(FATAL_ERROR "no file ${library}.so.${VERSION} installed in ${prefix}")
  endif()
  get_filename_component(libdir ${versioned} DIRECTORY)
  foreach(link ${soname} ${library}.so)
    file(REAL_PATH ${libdir}/${link} target)
    if(NOT IS_SYMLINK ${libdir}/${link} OR NOT target STREQUAL versioned)
      message(FATAL_ERROR "${link} is not a link to ${library}.so.${VERSION} in ${libdir}")
    endif()
  endforeach()
  run(readelf -d ${versioned})
  string(FIND "${output}" "Library soname: [${soname}]" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the SONAME of ${library}.so.${VERSION} is not ${soname}:\n${output}")
  endif()
endfunction()
