# Installs the engine and its drawing layer so that another project can say
#   find_package(physics CONFIG REQUIRED [COMPONENTS sdl])
#   target_link_libraries(app PRIVATE physics::physics [physics::sdl])
# or build with `pkg-config --cflags --libs physics` (physics-sdl for the window).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PHYSICS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/physics)
set(PHYSICS_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS physics physics_platform
  EXPORT physicsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY physics/include/physics platform/include/platform
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_BINARY_DIR}/physics/include/physics/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/physics)
install(EXPORT physicsTargets NAMESPACE physics:: DESTINATION ${PHYSICS_CMAKE_DIR})

# The window: the SDL backend, a component of its own so that a program that
# only steps a world needs no SDL.
if(TARGET physics_platform_sdl)
  install(TARGETS physics_platform_sdl
    EXPORT physicsSdlTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY platform/sdl/include/platform DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT physicsSdlTargets NAMESPACE physics:: DESTINATION ${PHYSICS_CMAKE_DIR})
endif()

configure_package_config_file(cmake/physicsConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfig.cmake
  INSTALL_DESTINATION ${PHYSICS_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/physicsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfigVersion.cmake
  DESTINATION ${PHYSICS_CMAKE_DIR})

# pkg-config files that find their prefix from where they are installed, so
# an install moved elsewhere (or made with --prefix) still works.
file(RELATIVE_PATH PHYSICS_PKGCONFIG_TO_PREFIX
  /prefix/${PHYSICS_PKGCONFIG_DIR} /prefix)
set(pkgconfig_files physics)
if(TARGET physics_platform_sdl)
  list(APPEND pkgconfig_files physics-sdl)
endif()
# Sanitized libraries need the sanitizers' run-time libraries in every program.
set(PHYSICS_PKGCONFIG_LINK_FLAGS "")
if(PHYSICS_SANITIZE)
  list(JOIN PHYSICS_SANITIZE_FLAGS " " PHYSICS_PKGCONFIG_LINK_FLAGS)
endif()
foreach(name IN LISTS pkgconfig_files)
  configure_file(cmake/${name}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc DESTINATION ${PHYSICS_PKGCONFIG_DIR})
endforeach()
