# The browser's build with Debian's emscripten: every program a page of the
# static site, beside its .js and .wasm. The site is a folder of its own,
# `site` in the build directory, holding only what the pages load, so that
# serving it serves none of the build's own files.
set(PHYSICS_WEB_SITE ${CMAKE_BINARY_DIR}/site)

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
# copied to the site as `name` and the page's own script as `scriptname`,
# and the program's .js and .wasm written beside them.
function(physics_web_page target page name script scriptname)
  set_target_properties(${target} PROPERTIES SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${PHYSICS_WEB_SITE})
  configure_file(${page} ${PHYSICS_WEB_SITE}/${name} COPYONLY)
  configure_file(${script} ${PHYSICS_WEB_SITE}/${scriptname} COPYONLY)
endfunction()
