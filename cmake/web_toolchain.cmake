# What every unit of the browser build shares: C++ exceptions on (without
# them in every unit and the link, the loaders' error paths abort) and the
# standard names the toolchain's C++ library lacks.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/backends/web/compat)
set(RL_BUILD_DESKTOP OFF CACHE BOOL "" FORCE)
set(RL_BUILD_BENCH OFF CACHE BOOL "" FORCE)
