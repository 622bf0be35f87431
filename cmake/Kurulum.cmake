# Installation and the Debian package.
#
# The programs resolve their files against the working directory, so the
# programs and their data share one folder, and the menu entries start them
# there:
#   /usr/lib/orva/      orva, katalog, orva-hesap, havatur.csv, havaen.csv,
#                       orva.sui, imaj/, pdf/
#   /usr/bin/orva-hesap -> ../lib/orva/orva-hesap
#   /usr/share/applications/orva.desktop, orva-katalog.desktop
#   /usr/share/icons/hicolor/256x256/apps/orva.png, orva-katalog.png
include(GNUInstallDirs)
set(ORVA_KURULUM_KLASORU lib/orva)
set(ORVA_KLASOR ${CMAKE_INSTALL_PREFIX}/${ORVA_KURULUM_KLASORU})

foreach(program orva katalog orva-hesap)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${ORVA_KURULUM_KLASORU})
  endif()
endforeach()
install(FILES ${ORVA_BIN_DIR}/havatur.csv ${ORVA_BIN_DIR}/havaen.csv ${ORVA_BIN_DIR}/orva.sui
        DESTINATION ${ORVA_KURULUM_KLASORU})
if(ORVA_GUI)
  install(DIRECTORY ${ORVA_BIN_DIR}/imaj DESTINATION ${ORVA_KURULUM_KLASORU})
  install(DIRECTORY ${ORVA_BIN_DIR}/pdf DESTINATION ${ORVA_KURULUM_KLASORU} OPTIONAL)
  foreach(giris orva orva-katalog)
    configure_file(${PROJECT_SOURCE_DIR}/paket/${giris}.desktop ${CMAKE_BINARY_DIR}/paket/${giris}.desktop @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/paket/${giris}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/ikon/${giris}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  endforeach()
endif()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ../${ORVA_KURULUM_KLASORU}/orva-hesap
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orva-hesap\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VELDRA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ORVA duct pressure loss calculator and product catalogue")
set(CPACK_PACKAGE_DESCRIPTION "Friction pressure loss of air in ORVA flexible ducts (Darcy-Weisbach,
Swamee-Jain), fitting losses, suitable standard diameters, a printable report,
and the product catalogue with its data sheets.")
# The menu entries name the install folder, so package what was configured:
# scripts/paket.sh configures with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ORVA developers <orva@veldra.com.tr>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries from the binaries themselves, fonts for the windows and the report.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, fonts-urw-base35, qt6-qpa-plugins")
# Qt's own dialogs and menus in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
