# The Python package's build (pip install ., PHYSICS_PYTHON_PACKAGE): the
# drawing layer's SDL backend, which the module draws pictures with, where
# SDL2, SDL2_ttf, SDL2_image and the built-in font are installed. Without
# them the module still steps worlds, and says it cannot draw.
find_package(SDL2 QUIET)
find_package(SDL2_ttf QUIET)
find_package(SDL2_image QUIET)
find_file(PHYSICS_DEFAULT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu)
if(NOT (SDL2_FOUND AND SDL2_ttf_FOUND AND SDL2_image_FOUND AND PHYSICS_DEFAULT_FONT))
  message(STATUS "Python package: SDL2 with its ttf and image libraries or the font not found; no pictures")
  set(PHYSICS_WITH_SDL OFF)
endif()
set(PHYSICS_BUILD_TESTS OFF)
