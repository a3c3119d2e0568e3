# Installation and the Debian package.
#
# The program reads its reference files from its own folder (ExePath), as it does in
# build/bin. Installed:
#   lib/nerva-nir/Dazavuzi       the program
#   lib/nerva-nir/<file>         a relative link to share/nerva-nir/<file> for each data file
#   share/nerva-nir/             the data files (tables, pages, pictures, licenza.pdf)
#   bin/nerva-nir                a relative link to the program
#   lib/nerva-nir/dazavuzi-stampa, dazavuzi-barcode, with relative links in bin/:
#                                the command-line reprint and barcode writer (the
#                                reprint reads the same files beside itself)
# plus the menu entry, the icons, the file type of saved notes, the AppStream
# description, the manual pages, the copyright file and the changelog. The
# version is the project's (CMakeLists.txt): the program, the package, the
# AppStream release, the changelog's latest entry and the manual pages take it
# from there.
# Nothing is written below the prefix at run time: what changes lives in the
# user's private folder.

set(NIR_PACCHETTO nerva-nir)
set(NIR_DIR_PROGRAMMA lib/${NIR_PACCHETTO})
set(NIR_DIR_DATI share/${NIR_PACCHETTO})
set(NIR_DIR_DOC share/doc/${NIR_PACCHETTO})
set(NIR_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(NIR_GENERATI ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${NIR_GENERATI}/programma)

install(TARGETS Dazavuzi dazavuzi-stampa dazavuzi-barcode RUNTIME DESTINATION ${NIR_DIR_PROGRAMMA})
install(FILES ${NIR_DATA_FILES} DESTINATION ${NIR_DIR_DATI})

# The links keep ExePath + "<file>" working; they are made here and installed as links.
foreach(f IN LISTS NIR_DATA_FILES)
  get_filename_component(nome ${f} NAME)
  file(CREATE_LINK ../../${NIR_DIR_DATI}/${nome} ${NIR_GENERATI}/programma/${nome} SYMBOLIC)
  install(FILES ${NIR_GENERATI}/programma/${nome} DESTINATION ${NIR_DIR_PROGRAMMA})
endforeach()
file(CREATE_LINK ../${NIR_DIR_PROGRAMMA}/Dazavuzi ${NIR_GENERATI}/${NIR_PACCHETTO} SYMBOLIC)
install(FILES ${NIR_GENERATI}/${NIR_PACCHETTO} DESTINATION bin)
foreach(strumento dazavuzi-stampa dazavuzi-barcode)
  file(CREATE_LINK ../${NIR_DIR_PROGRAMMA}/${strumento} ${NIR_GENERATI}/${strumento} SYMBOLIC)
  install(FILES ${NIR_GENERATI}/${strumento} DESTINATION bin)
endforeach()

# The files that carry the version get it from the project.
foreach(modello nerva-nir.metainfo.xml changelog nerva-nir.1 dazavuzi-stampa.1 dazavuzi-barcode.1)
  configure_file(${NIR_PACKAGING}/${modello}.in ${NIR_GENERATI}/${modello} @ONLY)
endforeach()

install(FILES ${NIR_PACKAGING}/nerva-nir.desktop DESTINATION share/applications)
install(FILES ${NIR_GENERATI}/nerva-nir.metainfo.xml DESTINATION share/metainfo)
install(FILES ${NIR_PACKAGING}/nerva-nir-mime.xml DESTINATION share/mime/packages
  RENAME ${NIR_PACCHETTO}.xml)
foreach(s 48 128 256)
  install(FILES ${NIR_PACKAGING}/icone/nerva-nir-${s}.png
    DESTINATION share/icons/hicolor/${s}x${s}/apps RENAME ${NIR_PACCHETTO}.png)
endforeach()
install(FILES ${NIR_PACKAGING}/icone/nerva-nir.svg DESTINATION share/icons/hicolor/scalable/apps)

# The copyright file carries the full text of CC BY-SA 4.0, which Debian does not
# keep among its common licences.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt righe ENCODING UTF-8)
set(NIR_TESTO_CC_BY_SA "")
foreach(r IN LISTS righe)
  string(STRIP "${r}" vuota)
  if(vuota STREQUAL "")
    string(APPEND NIR_TESTO_CC_BY_SA " .\n")
  else()
    string(APPEND NIR_TESTO_CC_BY_SA " ${r}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" NIR_TESTO_CC_BY_SA "${NIR_TESTO_CC_BY_SA}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
configure_file(${NIR_PACKAGING}/copyright.in ${NIR_GENERATI}/copyright @ONLY)
install(FILES ${NIR_GENERATI}/copyright DESTINATION ${NIR_DIR_DOC})

# The changelog and the manual pages go compressed, without a time stamp in the gzip
# header, so that two builds of the same sources give the same package.
find_program(NIR_GZIP gzip REQUIRED)
foreach(sorgente changelog nerva-nir.1 dazavuzi-stampa.1 dazavuzi-barcode.1)
  add_custom_command(OUTPUT ${NIR_GENERATI}/${sorgente}.gz
    COMMAND ${NIR_GZIP} -9nc ${NIR_GENERATI}/${sorgente} > ${NIR_GENERATI}/${sorgente}.gz
    DEPENDS ${NIR_GENERATI}/${sorgente} VERBATIM)
  list(APPEND NIR_COMPRESSI ${NIR_GENERATI}/${sorgente}.gz)
endforeach()
add_custom_target(nir_documenti_pacchetto ALL DEPENDS ${NIR_COMPRESSI})
install(FILES ${NIR_GENERATI}/changelog.gz DESTINATION ${NIR_DIR_DOC})
install(FILES ${NIR_GENERATI}/nerva-nir.1.gz ${NIR_GENERATI}/dazavuzi-stampa.1.gz
  ${NIR_GENERATI}/dazavuzi-barcode.1.gz DESTINATION share/man/man1)

# ---------------------------------------------------------------- Debian package
set(NIR_MANUTENTORE "Nerva nir <nessun-recapito@nerva-nir.invalid>" CACHE STRING
  "Maintainer of the Debian package: the project has no address yet (the .invalid domain says so)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${NIR_PACCHETTO})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "registration note of Italian civil cases with PDF417 barcodes")
# CPack puts the summary on the first line; this is the body.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nerva nir compiles the Nota di iscrizione a ruolo, the note with which a
lawyer registers a civil case at an Italian judicial office, prints it with
the PDF417 barcodes that carry its data in the ministerial XML form, and keeps
the compiled notes to reopen and print them again.
.
A guided sequence of pages collects, for each register (SICC, SIL, SIVG, SIEC,
APC, GDP), the office, the introductory act, the subject code, the dates and
the court fee, the parties with their codice fiscale checked, their lawyers
from an address book, and the data of enforcement and insolvency proceedings.
The program's texts are in Italian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NIR_MANUTENTORE}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's file dialog and standard buttons in Italian; the libraries come from shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The printout and the licence open in the default browser and PDF viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
