# Writes OUT: every file under ROOT, one relative path a line.
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT files)
list(JOIN files "\n" text)
file(WRITE "${OUT}" "${text}\n")
