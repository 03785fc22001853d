# Installation und Debian-Paket (cpack -G DEB, siehe scripts/paket).
# Programm unter lib/mondhaus, Startbefehl mondhaus, Hilfe und Logo unter share/mondhaus.
set(MH_PAKET ${PROJECT_SOURCE_DIR}/paket)

install(TARGETS mh RUNTIME DESTINATION lib/mondhaus)
install(PROGRAMS ${MH_PAKET}/mondhaus DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/hilfe DESTINATION share/mondhaus)
install(FILES ${PROJECT_SOURCE_DIR}/data/mh_logo.jpg DESTINATION share/mondhaus)
install(FILES ${MH_PAKET}/org.example.mondhaus.desktop DESTINATION share/applications)
install(FILES ${MH_PAKET}/mondhaus.svg DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${MH_PAKET}/org.example.mondhaus.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/paket/org.example.mondhaus.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/paket/org.example.mondhaus.metainfo.xml DESTINATION share/metainfo)

# Debian verlangt Änderungsprotokoll und Handbuchseite gzip-gepackt (ohne Zeitstempel)
configure_file(${MH_PAKET}/changelog ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog @ONLY)
foreach(datei changelog mondhaus.1)
  if(datei STREQUAL "changelog")
    set(quelle ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog)
    set(ziel ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.gz)
  else()
    set(quelle ${MH_PAKET}/${datei})
    set(ziel ${CMAKE_CURRENT_BINARY_DIR}/paket/${datei}.gz)
  endif()
  execute_process(COMMAND gzip -9nc ${quelle} OUTPUT_FILE ${ziel} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.gz DESTINATION share/doc/mondhaus)
install(FILES ${MH_PAKET}/copyright DESTINATION share/doc/mondhaus)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/paket/mondhaus.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mondhaus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mondhaus-Team")
set(CPACK_PACKAGE_CONTACT "Mondhaus-Team <team@mondhaus.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Verwaltung für das Büro einer Kindertagesstätte")
set(CPACK_PACKAGE_DESCRIPTION "Mondhaus führt Kinder mit Eltern und Adressen, Gruppen,
Mitarbeiter, Kontakte, einen Kalender mit Tagesseiten, Ausflüge,
Dokumente und Briefe je Kind sowie die Finanzen einer Kita
(Rechnungen, Mahnungen, Ausgaben, Steuerzahlen), mit Datensicherung,
Wiederherstellung, Datentest und Reparatur.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mondhaus.example.org/")
# Bibliotheken ermittelt dpkg-shlibdeps; dazu, was das Programm zur Laufzeit lädt oder aufruft
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
