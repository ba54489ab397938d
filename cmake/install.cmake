# Installs the engine and its drawing layer so that another project can say
#   find_package(physics CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE physics::physics)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS physics physics_platform
  EXPORT physicsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY physics/include/physics platform/include/platform
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(PHYSICS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/physics)
install(EXPORT physicsTargets NAMESPACE physics:: DESTINATION ${PHYSICS_CMAKE_DIR})
configure_package_config_file(cmake/physicsConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfig.cmake
  INSTALL_DESTINATION ${PHYSICS_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/physicsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/physicsConfigVersion.cmake
  DESTINATION ${PHYSICS_CMAKE_DIR})
