# The libraries the game stands on, as one target. scripts/packages.txt lists the packages that hold them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 openal bullet)

add_library(veldra-libraries INTERFACE)
target_link_libraries(veldra-libraries INTERFACE
    PkgConfig::SYSTEM_LIBRARIES Threads::Threads fmt::fmt spdlog::spdlog OpenSSL::Crypto Recast Detour DetourCrowd)
target_compile_definitions(veldra-libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
