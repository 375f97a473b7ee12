find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 libcurl libcrypto)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 tinygltf stb freetype2 harfbuzz fontconfig
                  icu-uc icu-i18n bullet pugixml libzip)
pkg_check_modules(THEME REQUIRED IMPORTED_TARGET librsvg-2.0 harfbuzz pugixml)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

# The libraries' own definitions (_XOPEN_SOURCE and the like) would clash with the precompiled header.
set_target_properties(PkgConfig::PLATFORM PkgConfig::ENGINE PkgConfig::THEME PROPERTIES INTERFACE_COMPILE_OPTIONS "")
