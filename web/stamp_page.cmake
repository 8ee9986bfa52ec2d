# Writes the site's index.html with its build stamp: one hash of every
# other file the site serves, in place of @LUMIVEX_BUILD@, so that the
# service worker can tell from the page alone whether the files it keeps
# are the ones this page was built with.
#   cmake -DSOURCE=web/index.html -DOUTPUT=site/index.html "-DFILES=a|b|..." -P stamp_page.cmake
string(REPLACE "|" ";" _files "${FILES}")
set(_hashes "")
foreach(_file IN LISTS _files)
  file(SHA256 "${_file}" _hash)
  string(APPEND _hashes "${_hash}\n")
endforeach()
string(SHA256 _build "${_hashes}")
string(SUBSTRING "${_build}" 0 16 _build)
file(READ "${SOURCE}" _page)
string(REPLACE "@LUMIVEX_BUILD@" "${_build}" _page "${_page}")
file(WRITE "${OUTPUT}.new" "${_page}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
