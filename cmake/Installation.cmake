# Installing the game (cmake --install, make install) and its Debian package
# (cpack, make package): the two programs, the shipped data under
# share/zirvo2001, the desktop entry, the AppStream metadata and the icons.
include(GNUInstallDirs)

set(ZIRVO_ID "io.github.zirvo2001.zirvo2001")

# The game finds the installed data from the folder of its executable, so an
# installation can be moved to another prefix as a whole.
file(RELATIVE_PATH ZIRVO_DONNEES_RELATIVES
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/zirvo2001")
target_compile_definitions(zirvo2001 PRIVATE
  ZIRVO_VERSION="${PROJECT_VERSION}"
  ZIRVO_ID_BUREAU="${ZIRVO_ID}"
  ZIRVO_DONNEES_INSTALLEES="${ZIRVO_DONNEES_RELATIVES}")

set(ZIRVO_PROGRAMMES zirvo2001)
if(TARGET zirvo-dico)
  list(APPEND ZIRVO_PROGRAMMES zirvo-dico)
endif()
install(TARGETS ${ZIRVO_PROGRAMMES} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Libraries of our own built as shared ones go into a private folder, found
# by the programs through their run path.
set(ZIRVO_BIBLIOTHEQUES_PARTAGEES)
foreach(bibliotheque zirvo_regles zirvo_ui)
  get_target_property(genre ${bibliotheque} TYPE)
  if(genre STREQUAL "SHARED_LIBRARY")
    list(APPEND ZIRVO_BIBLIOTHEQUES_PARTAGEES ${bibliotheque})
  endif()
endforeach()
if(ZIRVO_BIBLIOTHEQUES_PARTAGEES)
  install(TARGETS ${ZIRVO_BIBLIOTHEQUES_PARTAGEES}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zirvo2001 NAMELINK_SKIP)
  file(RELATIVE_PATH ZIRVO_VERS_BIBLIOTHEQUES
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/zirvo2001")
  set_target_properties(${ZIRVO_PROGRAMMES} PROPERTIES INSTALL_RPATH "$ORIGIN/${ZIRVO_VERS_BIBLIOTHEQUES}")
endif()

# The audio output module (Qt Multimedia), loaded by the game from there.
install(TARGETS zirvo_audio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zirvo2001)

# The shipped data: never a settings file or a saved game left in data/ by a
# game played there.
file(GLOB ZIRVO_DONNEES_LIVREES CONFIGURE_DEPENDS
  data/zirvo2K.da[5-8] data/zirvo2K.dk[5-8] data/zirvo2K.SC[5-8] data/zirvo2Kf data/zirvo2Ku
  data/w*.wav data/texture*.gif data/texture*.bmp data/skin*.gif data/skin*.bmp data/skin*.jpg)
install(FILES ${ZIRVO_DONNEES_LIVREES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zirvo2001)

install(FILES data/linux/${ZIRVO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/linux/${ZIRVO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(taille 16 24 32 48 64 128 256 512)
  install(FILES data/linux/icons/${taille}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps RENAME ${ZIRVO_ID}.png)
endforeach()
install(FILES data/linux/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZIRVO_ID}.svg)

# The Debian package. Its dependencies on the Qt libraries (with the platform
# and GIF/JPEG picture plugins of libqt6gui6, and the sound output of
# libqt6multimedia6) are found by dpkg-shlibdeps from the programs and the
# audio module; the font the captions are drawn with is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirvo2001)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zirvo 2001 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game in French or in English")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Zirvo 2001 hides a word of five to eight letters and gives the player six\n"
  "timed attempts to find it. After each proposal every letter is marked well\n"
  "placed, badly placed or absent. Found words draw balls on a five-by-five\n"
  "grid, where a line of five wins a bonus; the best results enter a\n"
  "high-score table for each word length. The dictionaries can be edited in\n"
  "the game; zirvo-dico builds and checks them from the command line.")
set(CPACK_PACKAGE_CONTACT "The Zirvo 2001 developers <zirvo2001@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zirvo2001/zirvo2001")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
