# The browser build's third-party libraries, built to wasm from the sources
# tools/web/toolchain.sh fetched, under the same target names the native
# build gets from the system.
set(RL_WEB_THIRD_PARTY "${CMAKE_SOURCE_DIR}/build/web-tools/third_party" CACHE PATH
    "Where tools/web/toolchain.sh unpacked Bullet, SQLite and the header-only libraries")
set(RL_WEB_BULLET "${RL_WEB_THIRD_PARTY}/bullet/src")

add_library(rl_web_headers INTERFACE)
target_include_directories(rl_web_headers SYSTEM INTERFACE "${RL_WEB_THIRD_PARTY}/include")
add_library(nlohmann_json::nlohmann_json ALIAS rl_web_headers)

# One preference database per run on one thread, in the browser's file system.
add_library(rl_web_sqlite STATIC "${RL_WEB_THIRD_PARTY}/sqlite/sqlite3.c")
target_include_directories(rl_web_sqlite SYSTEM PUBLIC "${RL_WEB_THIRD_PARTY}/sqlite")
target_compile_definitions(rl_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS rl_web_sqlite)

# Bullet's own single-file builds of the parts the game uses.
add_library(rl_web_bullet STATIC
  "${RL_WEB_BULLET}/btLinearMathAll.cpp"
  "${RL_WEB_BULLET}/btBulletCollisionAll.cpp"
  "${RL_WEB_BULLET}/btBulletDynamicsAll.cpp")
target_include_directories(rl_web_bullet SYSTEM PUBLIC "${RL_WEB_BULLET}")
target_compile_options(rl_web_bullet PRIVATE -w)
add_library(PkgConfig::BULLET ALIAS rl_web_bullet)
