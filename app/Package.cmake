# The Debian package: `cmake --build build --target package` makes
# sweet-treats_VERSION_amd64.deb from the install rules, through CPack's DEB
# generator, so that the package holds exactly what `cmake --install` puts in
# place; its dependencies are computed from the binary's shared libraries.

# what Debian's policy asks beside the program: a manual page, the metainfo, the
# copyright and a changelog (compressed without time stamps, so a build repeats)
set(PAVREL_PACKAGE_DOCS ${CMAKE_CURRENT_BINARY_DIR}/package)
foreach(doc sweet-treats.6 changelog)
  add_custom_command(OUTPUT ${PAVREL_PACKAGE_DOCS}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PAVREL_PACKAGE_DOCS}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${doc} > ${PAVREL_PACKAGE_DOCS}/${doc}.gz
    DEPENDS desktop/${doc} VERBATIM)
  list(APPEND PAVREL_PACKAGE_DOC_FILES ${PAVREL_PACKAGE_DOCS}/${doc}.gz)
endforeach()
add_custom_target(pavrel_package_docs ALL DEPENDS ${PAVREL_PACKAGE_DOC_FILES})

install(FILES ${PAVREL_PACKAGE_DOCS}/sweet-treats.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES desktop/sweet-treats.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/copyright ${PAVREL_PACKAGE_DOCS}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sweet-treats)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sweet-treats)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Sweet Treats developers <dev@sweet-treats.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# what the binary does not link but loads or reads: the font it draws with, the
# OpenGL libraries SDL opens (Mesa's for headless runs), and libcurl, loaded for
# the first web request
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1, libgl1-mesa-dri, libegl-mesa0, libcurl4")
# links open through xdg-open
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# CPack indents the lines after the first
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "pretend-play food game for children
The child fills and colours popsicles, scoops ice cream and decorates cakes,
and keeps pictures of them in the game's own gallery. The texts follow the
desktop's language (English, German, French, Spanish, Italian, Brazilian
Portuguese, Polish); links wait behind a question for grown-ups.")
include(CPack)
