# Links the page (included from app/ for its sweet-treats target): the game's
# .js, .wasm and its content as .data in dist/, beside the page's own HTML.
set(dist ${CMAKE_BINARY_DIR}/dist)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set_target_properties(sweet-treats PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dist} SUFFIX .js)
target_link_options(sweet-treats PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=UTF8ToString,allocateUTF8
  # what SDL's sound and events call from their JavaScript
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-library-funcs.json
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/shell.js"
  "SHELL:--preload-file ${PAVREL_CONTENT_DIR}@/content"
  # the text's face, where the game looks for it on the desktop
  "SHELL:--preload-file ${font}@${font}")
add_dependencies(sweet-treats pavrel_content)
set_property(TARGET sweet-treats APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell.js ${PAVREL_CONTENT_STAMP})
configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${dist}/index.html COPYONLY)
