# Stops the build at an include written relative to the including file
# ("../engine/file_text.h"): the compiler would find it beside the file and
# so step round the include roots that keep each layer to what it may see.
# Run with -DSOURCE_DIR=<src> -DSTAMP=<file to touch when all is well>.
file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(found "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(line MATCHES "\"(\\.\\./|[^\"]*/\\.\\./)")
      file(RELATIVE_PATH rel "${SOURCE_DIR}/.." "${f}")
      string(STRIP "${line}" line)
      string(APPEND found "  ${rel}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes relative to their file step round the layers; name them from src/ "
                      "(\"engine/file_text.h\"), as the target's include root allows:\n${found}")
endif()
file(TOUCH "${STAMP}")
