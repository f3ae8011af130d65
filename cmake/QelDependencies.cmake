# Debian packages the build uses; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(BZip2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)

add_library(qel_deps_sdl INTERFACE)
target_link_libraries(qel_deps_sdl INTERFACE PkgConfig::SDL2)

# The headless draw's compositor.
add_library(qel_deps_draw INTERFACE)
target_link_libraries(qel_deps_draw INTERFACE PkgConfig::PIXMAN)

add_library(qel_deps_platform INTERFACE)
target_link_libraries(qel_deps_platform INTERFACE
  OpenSSL::Crypto OpenSSL::SSL BZip2::BZip2 SQLite::SQLite3 CURL::libcurl PkgConfig::LIBZIP)

if(QEL_BUILD_TESTS OR QEL_BUILD_BENCH)
  find_package(GTest REQUIRED)
endif()
if(QEL_BUILD_TESTS)
  # HTTP test peer that tests run on a thread; its flags must match how Debian built it.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(QEL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
