# The browser's build with Debian's emscripten: every program a page of the
# static site in the build directory's top, beside its .js and .wasm.

# The engine throws for refused calls and unreadable snapshots; emscripten
# would otherwise build with exceptions ignored.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
# The SDL backend and the test suites are the native build's.
set(PHYSICS_WITH_SDL OFF CACHE BOOL "" FORCE)
set(PHYSICS_BUILD_TESTS OFF CACHE BOOL "" FORCE)

# emcc's optimiser runs on Node and needs acorn, which Debian's node-acorn
# installs in its shared folder of Node modules.
find_path(PHYSICS_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder of Node modules that holds acorn (Debian: node-acorn)" REQUIRED)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${PHYSICS_NODE_MODULES})

# physics_web_page(target page name script scriptname): the program's page
# copied to the site's top as `name` and the page's own script as
# `scriptname`, and the program's .js and .wasm written beside them.
function(physics_web_page target page name script scriptname)
  set_target_properties(${target} PROPERTIES SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  configure_file(${page} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
  configure_file(${script} ${CMAKE_BINARY_DIR}/${scriptname} COPYONLY)
endfunction()
