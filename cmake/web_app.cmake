# The browser build's backend and page: the GL renderer shared with the
# desktop (its SDL parts left out), the html5 canvas, input, Web Audio and the
# IndexedDB store, linked into ridgeline.js/.wasm/.data beside index.html.
set(RL_WEB_GENERATED_DIR "" CACHE PATH "The native build's generated pictures (the game makes its sounds itself)")
set(RL_WEB_PICTURES_DIR "${RL_WEB_GENERATED_DIR}/pictures" CACHE PATH "The generated pictures the page's data carries")
set(RL_WEB_FONT_FILE "${RL_FONT_FILE}" CACHE FILEPATH "The font the page's data carries")
set(RL_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the static site is written")

file(GLOB RL_WEB_GL_SOURCES CONFIGURE_DEPENDS src/backends/desktop/*.cpp)
list(FILTER RL_WEB_GL_SOURCES EXCLUDE REGEX "/(sdl_[a-z_]*|virtual_display)\\.cpp$")
file(GLOB RL_WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/backends/web/*.cpp)
add_library(rl_web STATIC ${RL_WEB_GL_SOURCES} ${RL_WEB_BACKEND_SOURCES})
rl_layer_root(rl_web PRIVATE engine backends/desktop backends/web)
target_link_libraries(rl_web PUBLIC rl_engine)
rl_warnings(rl_web)

file(GLOB RL_WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(ridgeline_web ${RL_WEB_APP_SOURCES})
target_link_libraries(ridgeline_web PRIVATE rl_app rl_web)
rl_warnings(ridgeline_web)
set_target_properties(ridgeline_web PROPERTIES OUTPUT_NAME ridgeline SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${RL_WEB_SITE_DIR}")
set(RL_WEB_PAGE_JS "${CMAKE_SOURCE_DIR}/src/app/web/web_page.js")
set(RL_WEB_STORE_JS "${CMAKE_SOURCE_DIR}/src/app/web/web_store.js")
set(RL_WEB_AUDIO_JS "${CMAKE_SOURCE_DIR}/src/backends/web/web_audio.js")
target_link_options(ridgeline_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=[_main,_rl_web_state_json,_rl_web_tap_point_json,_rl_web_timings_json]" "-sEXPORTED_RUNTIME_METHODS=[ccall]"
  "--js-library=${RL_WEB_AUDIO_JS}" "--pre-js=${RL_WEB_STORE_JS}" "--pre-js=${RL_WEB_PAGE_JS}"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${RL_WEB_PICTURES_DIR}@/generated/pictures"
  "--preload-file=${RL_WEB_FONT_FILE}@/font/DejaVuSans.ttf")
set_property(TARGET ridgeline_web APPEND PROPERTY LINK_DEPENDS "${RL_WEB_PAGE_JS}" "${RL_WEB_STORE_JS}" "${RL_WEB_AUDIO_JS}")

# The page itself, and the list of asset files a run given --assets fetches.
add_custom_command(TARGET ridgeline_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/src/app/web/index.html" "${RL_WEB_SITE_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/assets -DOUT=${RL_WEB_SITE_DIR}/assets.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/web_asset_list.cmake)

# The headless executable as wasm under node, on the host's files: the
# benchmark times its frames against the native one.
target_link_options(ridgeline PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# The unit suite as wasm under node, on the host's files through node: the
# runtime, the store and the loaders meet the browser toolchain's C library
# and file system. GoogleTest is built from the sources Debian ships. Tests
# that start programs, open windows or play the whole game are the native
# suite's.
if(RL_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(GLOB_RECURSE RL_WEB_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
  list(FILTER RL_WEB_TEST_SOURCES EXCLUDE REGEX "/tests/(desktop|soak|journeys|layout)/")
  add_executable(rl_tests ${RL_WEB_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_inputs.cpp)
  target_link_libraries(rl_tests PRIVATE rl_app gtest)
  target_include_directories(rl_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/fuzz)
  target_compile_definitions(rl_tests PRIVATE
    RL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RL_BINARY_DIR="${CMAKE_BINARY_DIR}" RL_GENERATED_DIR="${RL_WEB_GENERATED_DIR}"
    RL_FONT_FILE="${RL_FONT_FILE}" RL_ARTGEN="" RL_RIDGELINE="")
  rl_warnings(rl_tests)
  rl_test_code(rl_tests)
  # Starting programs (posix_spawn) is left unresolved: the tests that do so stay native.
  target_link_options(rl_tests PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sTOTAL_STACK=4MB -sERROR_ON_UNDEFINED_SYMBOLS=0 "--pre-js=${CMAKE_SOURCE_DIR}/src/backends/web/node_env.js")
endif()
