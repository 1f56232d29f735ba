# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game (cmake --install, make install) and its Debian package
# (cpack, make package): the two programs in games/, the shipped data under
# share/zirvo2001, the desktop entry, the AppStream metadata, the icons, the
# manual pages, and the licence, credits and changes in share/doc/zirvo2001.
include(GNUInstallDirs)

set(ZIRVO_ID "io.github.zirvo2001.zirvo2001")

# The game finds the installed data from the folder of its executable, so an
# installation can be moved to another prefix as a whole.
file(RELATIVE_PATH ZIRVO_DONNEES_RELATIVES
  "${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_PROGRAMMES}" "${CMAKE_INSTALL_FULL_DATADIR}/zirvo2001")
# The installed documentation, which the about window opens.
file(RELATIVE_PATH ZIRVO_DOCUMENTATION_RELATIVE
  "${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_PROGRAMMES}" "${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/zirvo2001")
target_compile_definitions(zirvo2001 PRIVATE
  ZIRVO_VERSION="${PROJECT_VERSION}"
  ZIRVO_ID_BUREAU="${ZIRVO_ID}"
  ZIRVO_DONNEES_INSTALLEES="${ZIRVO_DONNEES_RELATIVES}")
target_compile_definitions(zirvo_ui_objets PRIVATE
  ZIRVO_DOCUMENTATION_INSTALLEE="${ZIRVO_DOCUMENTATION_RELATIVE}")

set(ZIRVO_PROGRAMMES zirvo2001)
if(TARGET zirvo-dico)
  list(APPEND ZIRVO_PROGRAMMES zirvo-dico)
endif()
install(TARGETS ${ZIRVO_PROGRAMMES} RUNTIME DESTINATION ${ZIRVO_INSTALL_PROGRAMMES})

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
    LIBRARY DESTINATION ${ZIRVO_INSTALL_MODULES} NAMELINK_SKIP)
  file(RELATIVE_PATH ZIRVO_VERS_BIBLIOTHEQUES
    "${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_PROGRAMMES}" "${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_MODULES}")
  set_target_properties(${ZIRVO_PROGRAMMES} PROPERTIES INSTALL_RPATH "$ORIGIN/${ZIRVO_VERS_BIBLIOTHEQUES}")
endif()

# A stripped installation (the package) keeps no compiler's notes either.
find_program(ZIRVO_OBJCOPY objcopy)
if(ZIRVO_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(programme ${ZIRVO_PROGRAMMES})
        execute_process(COMMAND \"${ZIRVO_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_PROGRAMMES}/\${programme}\")
      endforeach()
    endif()")
endif()

# The audio output module (libpulse), loaded by the game from there. It calls libc only
# through the libraries it links, and the linker's --as-needed would drop
# libc from it: a shared object must still name it.
if(TARGET zirvo_audio)
  target_link_libraries(zirvo_audio PRIVATE "-Wl,--push-state,--no-as-needed" c "-Wl,--pop-state")
  install(TARGETS zirvo_audio LIBRARY DESTINATION ${ZIRVO_INSTALL_MODULES})
  if(ZIRVO_OBJCOPY)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${ZIRVO_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZIRVO_INSTALL_MODULES}/$<TARGET_FILE_NAME:zirvo_audio>\")
      endif()")
  endif()
endif()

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

# The manual pages and the changes, compressed as Debian wants them (gzip -n:
# no file name nor time inside, so two builds give the same bytes).
find_program(ZIRVO_GZIP gzip REQUIRED)
set(ZIRVO_DOC_BUILD "${CMAKE_BINARY_DIR}/doc")
set(ZIRVO_COMPRESSES)
foreach(source docs/man/zirvo2001.6 docs/man/zirvo-dico.1 packaging/changelog)
  get_filename_component(nom ${source} NAME)
  add_custom_command(OUTPUT "${ZIRVO_DOC_BUILD}/${nom}.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZIRVO_DOC_BUILD}"
    COMMAND sh -c "${ZIRVO_GZIP} -9n -c \"$1\" > \"$2\"" sh
      "${CMAKE_SOURCE_DIR}/${source}" "${ZIRVO_DOC_BUILD}/${nom}.gz"
    DEPENDS "${CMAKE_SOURCE_DIR}/${source}" VERBATIM)
  list(APPEND ZIRVO_COMPRESSES "${ZIRVO_DOC_BUILD}/${nom}.gz")
endforeach()
add_custom_target(zirvo_doc ALL DEPENDS ${ZIRVO_COMPRESSES})
install(FILES "${ZIRVO_DOC_BUILD}/zirvo2001.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${ZIRVO_DOC_BUILD}/zirvo-dico.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The game's version is its Debian version (a native package): its changes
# are the Debian changelog, which Debian names changelog.gz for such a package.
set(ZIRVO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zirvo2001)
install(FILES "${ZIRVO_DOC_BUILD}/changelog.gz" packaging/copyright README.md DESTINATION ${ZIRVO_DOC_DIR})
install(FILES packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME zirvo2001)

# Two builds of the package give the same bytes: the files' times in it are
# those of the last entry of the changelog, unless SOURCE_DATE_EPOCH says
# otherwise.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog")
file(STRINGS packaging/changelog ZIRVO_SIGNATURE REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" ZIRVO_DATE_CHANGELOG "${ZIRVO_SIGNATURE}")
execute_process(COMMAND date -u -d "${ZIRVO_DATE_CHANGELOG}" +%s
  OUTPUT_VARIABLE ZIRVO_EPOQUE OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE erreur)
if(erreur OR NOT ZIRVO_EPOQUE MATCHES "^[0-9]+$")
  message(FATAL_ERROR "packaging/changelog: no date in its last entry's signature line")
endif()
file(WRITE "${CMAKE_BINARY_DIR}/CPackDate.cmake"
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${ZIRVO_EPOQUE})\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackDate.cmake")

# The Debian package. Its dependencies on the Qt libraries (with the platform
# and GIF/JPEG picture plugins of libqt6gui6) and on the sound server's client
# (libpulse0) are found by dpkg-shlibdeps from the programs and the audio
# module; named here: the font the captions are drawn with, and Qt's French
# texts (the buttons of the game's questions, the help's menu), which the
# game shows whenever it plays in French, so a Depends, not a Recommends.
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
# xdg-open opens the documentation from the about window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
