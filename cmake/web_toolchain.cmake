# What every unit of the browser build shares: C++ exceptions on (without
# them in every unit and the link, the loaders' error paths abort), as wasm's
# own exceptions: the JavaScript kind leaves through JavaScript around every
# call that may throw, a quarter of the game step; and the standard names the
# toolchain's C++ library lacks.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/backends/web/compat)
set(RL_BUILD_DESKTOP OFF CACHE BOOL "" FORCE)
set(RL_BUILD_BENCH OFF CACHE BOOL "" FORCE)
