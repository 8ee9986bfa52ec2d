# Boost's headers for the Emscripten build. Boost.Math is header-only, but
# Emscripten refuses the host's /usr/include as an include path (it would
# also bring in the host's C library headers), and its toolchain looks for
# packages only inside its own sysroot. So the build gets a folder that holds
# nothing but a link to the host's boost/ headers, declared as Boost::headers
# before anything looks for Boost, and find_package(Boost) is pointed at the
# host's package files, which keep a Boost::headers that already exists.
find_path(LUMIVEX_HOST_BOOST_INCLUDE boost/version.hpp
          PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_boost_only ${PROJECT_BINARY_DIR}/boost_include)
file(MAKE_DIRECTORY ${_boost_only})
file(CREATE_LINK ${LUMIVEX_HOST_BOOST_INCLUDE}/boost ${_boost_only}/boost SYMBOLIC)
# Boost.Math reports a domain error, pole or overflow through errno and a
# NaN or infinity instead of an exception with a formatted message: the page
# has no use for the message, which would bring the C++ streams into the
# module and nearly double its size. The tests' coils across the inputs'
# ranges meet none.
set(_boost_math_errors)
foreach(_error DOMAIN POLE OVERFLOW EVALUATION ROUNDING)
  list(APPEND _boost_math_errors BOOST_MATH_${_error}_ERROR_POLICY=errno_on_error)
endforeach()
add_library(Boost::headers INTERFACE IMPORTED)
set_target_properties(Boost::headers PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${_boost_only}
  INTERFACE_COMPILE_DEFINITIONS "BOOST_ALL_NO_LIB;${_boost_math_errors}")
file(GLOB _boost_configs /usr/lib/*/cmake/Boost-*/BoostConfig.cmake
                         /usr/lib/cmake/Boost-*/BoostConfig.cmake)
if(NOT _boost_configs)
  message(FATAL_ERROR "No BoostConfig.cmake of the host (Debian: libboost-dev)")
endif()
list(GET _boost_configs 0 _boost_config)
get_filename_component(_boost_config_dir ${_boost_config} DIRECTORY)
get_filename_component(_boost_cmake_dir ${_boost_config_dir} DIRECTORY)
string(REGEX REPLACE "^.*Boost-" "" _boost_version ${_boost_config_dir})
set(Boost_DIR ${_boost_config_dir} CACHE PATH "The host's Boost package files" FORCE)
set(boost_headers_DIR ${_boost_cmake_dir}/boost_headers-${_boost_version}
    CACHE PATH "The host's Boost headers package files" FORCE)
