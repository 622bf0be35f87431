# Installation.
#
# The programs resolve their files against the working directory, so the
# programs and their data share one folder, and the menu entries start them
# there:
#   /usr/lib/orva/      orva, katalog, katalog-yokla (the catalogue's checker,
#                       found beside katalog), orva-hesap, havatur.csv,
#                       havaen.csv, orva.sui, imaj/, pdf/
#   /usr/bin/orva-hesap -> ../lib/orva/orva-hesap
#   /usr/share/applications/orva.desktop, orva-katalog.desktop
#   /usr/share/icons/hicolor/256x256/apps/orva.png, orva-katalog.png
#   /usr/share/metainfo/tr.com.veldra.orva.metainfo.xml, ...orva.katalog...
#   /usr/share/man/man1/orva-hesap.1, orva.1, katalog.1
#
# The Debian package is built from debian/ (debhelper runs this install).
include(GNUInstallDirs)
set(ORVA_KURULUM_KLASORU lib/orva)
set(ORVA_KLASOR ${CMAKE_INSTALL_PREFIX}/${ORVA_KURULUM_KLASORU})

foreach(program orva katalog katalog-yokla orva-hesap)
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

  # Software centres show screenshots only from a web address they can
  # fetch. Give the address the files of docs/ are published under, e.g.
  # -DORVA_EKRAN_GORUNTUSU_ADRESI=https://host/orva/docs, and the metadata
  # lists them; without one it lists none rather than a broken link.
  set(ORVA_EKRAN_GORUNTUSU_ADRESI "" CACHE STRING
      "https address under which the screenshots of docs/ are published")
  function(orva_metainfo kimlik)
    set(ORVA_EKRAN_GORUNTULERI "")
    if(ORVA_EKRAN_GORUNTUSU_ADRESI)
      set(ORVA_EKRAN_GORUNTULERI "  <screenshots>\n")
      set(tur " type=\"default\"")
      # ARGN alternates a file of docs/ and its caption.
      list(LENGTH ARGN n)
      math(EXPR son "${n} - 1")
      foreach(i RANGE 0 ${son} 2)
        math(EXPR j "${i} + 1")
        list(GET ARGN ${i} resim)
        list(GET ARGN ${j} aciklama)
        string(APPEND ORVA_EKRAN_GORUNTULERI
          "    <screenshot${tur}>\n"
          "      <caption>${aciklama}</caption>\n"
          "      <image>${ORVA_EKRAN_GORUNTUSU_ADRESI}/${resim}</image>\n"
          "    </screenshot>\n")
        set(tur "")
      endforeach()
      string(APPEND ORVA_EKRAN_GORUNTULERI "  </screenshots>")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/paket/${kimlik}.metainfo.xml.in
                   ${CMAKE_BINARY_DIR}/paket/${kimlik}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/paket/${kimlik}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endfunction()
  orva_metainfo(tr.com.veldra.orva
    hesap-penceresi.png "The calculator after a calculation"
    rapor.png "The printed report")
  orva_metainfo(tr.com.veldra.orva.katalog
    katalog.png "A data sheet in the catalogue")
endif()
# English pages, and the Turkish ones where man looks for a Turkish locale.
foreach(dil "" "tr/")
  install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${dil}orva-hesap.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/${dil}man1)
  if(ORVA_GUI)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${dil}orva.1 ${PROJECT_SOURCE_DIR}/docs/man/${dil}katalog.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${dil}man1)
  endif()
endforeach()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ../${ORVA_KURULUM_KLASORU}/orva-hesap
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orva-hesap\")")
