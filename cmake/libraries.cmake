# The libraries, all from the system (see packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl bullet freetype2 harfbuzz openal sqlite3 libcurl stb)

# glm and fmt may be used anywhere.
add_library(popcomb_common INTERFACE)
target_link_libraries(popcomb_common INTERFACE fmt::fmt)
target_compile_definitions(popcomb_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_FORCE_LEFT_HANDED)

# The rest stay behind the engine's headers.
add_library(popcomb_libraries INTERFACE)
target_link_libraries(popcomb_libraries INTERFACE PkgConfig::SystemLibraries box2d::box2d spdlog::spdlog Threads::Threads)
