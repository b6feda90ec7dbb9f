find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_file(FONT_FILE Quicksand-Bold.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 bullet openal libcurl libcrypto spdlog cpp-httplib sqlite3)

# One set of flags for every source file, so that one precompiled header serves them all.
add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE
    PkgConfig::platform Threads::Threads Boost::headers fmt::fmt nlohmann_json::nlohmann_json)
