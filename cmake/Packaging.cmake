# What the Debian package holds beyond the two programs, and how CPack builds it.
#
# Installed layout (prefix /usr):
#   bin/mirovela, bin/mirovela-print
#   lib/<multiarch>/mirovela/printer.so   mirovela-print's printers (-P)
#   share/applications/mirovela.desktop, share/icons/hicolor/scalable/apps/mirovela.svg
#   share/metainfo/io.github.mirovela.MiroVela.metainfo.xml
#   share/icons/hicolor/SIZExSIZE/apps/mirovela.png (16 to 256)
#   share/man/man1/mirovela.1.gz, share/man/man1/mirovela-print.1.gz, the same in share/man/ja/man1
#   share/bash-completion/completions/mirovela-print
#   share/mirovela/manual/       the manual (help opens index.html, or index.en.html in English)
#   share/mirovela/examples/     the example word lists and word bank
#   share/doc/mirovela/          copyright, changelog.gz, and links to the manual and examples
#
# The manual lives outside share/doc because the program reads it, and Debian
# lets a system leave out share/doc (minimal and container images do); share/doc
# links to it so that it is found where documentation is looked for.
include(GNUInstallDirs)

set(MIROVELA_METAINFO_ID "io.github.mirovela.MiroVela")
set(MIROVELA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/mirovela")
set(MIROVELA_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/mirovela")
# Where the help command finds the installed manual, relative to the prefix.
set(MIROVELA_MANUAL_DIR "${MIROVELA_DATA_DIR}/manual")

find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(packaging_build_dir "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${packaging_build_dir}")

# Manual pages and the changelog are installed compressed (-n: no name or time
# inside, so the same source gives the same bytes).
set(compressed_files)
# English pages in man/, Japanese ones in man/ja/.
foreach(language en ja)
  if(language STREQUAL "en")
    set(man_source_dir "${CMAKE_SOURCE_DIR}/man")
    set(man_target_dir "${packaging_build_dir}")
    set(man_install_dir "${CMAKE_INSTALL_MANDIR}/man1")
  else()
    set(man_source_dir "${CMAKE_SOURCE_DIR}/man/${language}")
    set(man_target_dir "${packaging_build_dir}/${language}")
    set(man_install_dir "${CMAKE_INSTALL_MANDIR}/${language}/man1")
  endif()
  file(MAKE_DIRECTORY "${man_target_dir}")
  foreach(page mirovela mirovela-print)
    set(source "${man_source_dir}/${page}.1")
    set(target "${man_target_dir}/${page}.1.gz")
    add_custom_command(OUTPUT "${target}"
      COMMAND ${GZIP_EXECUTABLE} -9 -n -c "${source}" > "${target}"
      DEPENDS "${source}" VERBATIM)
    list(APPEND compressed_files "${target}")
    install(FILES "${target}" DESTINATION "${man_install_dir}")
  endforeach()
endforeach()
add_custom_command(OUTPUT "${packaging_build_dir}/changelog.gz"
  COMMAND ${GZIP_EXECUTABLE} -9 -n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${packaging_build_dir}/changelog.gz"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog" VERBATIM)
list(APPEND compressed_files "${packaging_build_dir}/changelog.gz")
add_custom_target(mirovela_compressed_docs ALL DEPENDS ${compressed_files})

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${MIROVELA_METAINFO_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# PNG icons for menus and docks that do not draw SVG, made from mirovela.svg
# (rsvg-convert -w SIZE -h SIZE, then optipng).
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/icons/mirovela-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME mirovela.png)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/completion/mirovela-print"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/docs/manual/" DESTINATION "${MIROVELA_MANUAL_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/examples/" DESTINATION "${MIROVELA_DATA_DIR}/examples"
  FILES_MATCHING PATTERN "*.dat" PATTERN "*.txt" PATTERN "*.csv" PATTERN "*.tsv")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${packaging_build_dir}/changelog.gz"
  DESTINATION "${MIROVELA_DOC_DIR}")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/lintian-overrides"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME mirovela)
foreach(link manual examples)
  file(CREATE_LINK "../../mirovela/${link}" "${packaging_build_dir}/${link}" SYMBOLIC)
  install(FILES "${packaging_build_dir}/${link}" DESTINATION "${MIROVELA_DOC_DIR}")
endforeach()

# A stripped install (the package's: CPACK_STRIP_FILES) also drops the
# compiler's .comment and .note sections from the programs and the printer
# module, as Debian's dh_strip does; strip runs before this, as src/ installs
# them first.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file bin/$<TARGET_FILE_NAME:mirovela> bin/$<TARGET_FILE_NAME:mirovela-print>
                 ${MIROVELA_PRINTER_MODULE_DIR}/$<TARGET_FILE_NAME:mirovela_printer_module>)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "mirovela")
set(CPACK_PACKAGE_VENDOR "Miro-VELA maintainers")
set(CPACK_PACKAGE_CONTACT "Miro-VELA maintainers <maintainers@users.noreply.c-seed-542295c3.example>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English vocabulary worksheets for elementary school")
set(CPACK_PACKAGE_DESCRIPTION
"Miro-VELA (Japanese: ミロベラ) prints English vocabulary worksheets for
Japanese elementary-school pupils from small word lists: three heading lines,
ten questions and their ten answers, in Shift_JIS or UTF-8.

The teacher picks a word list in a window with a Japanese or English user
interface, may shuffle its ten pairs, chooses the sheet (four handwriting
lines, one writing line, grey models to trace and copy, or sentences to copy,
put in order or complete), where the answers go, a blank practice page, the
name label and the paper (A4, A5, B5, B6, B4 or A3), and prints, writes a PDF
or saves page images for tablets, also in several lettered forms with the
answer keys at the end, or two half-size pages to a sheet. The handwriting
lines can be spaced evenly, 5:9:5 or freely, with a black, red or blue
baseline.

Word banks, a spreadsheet's CSV or TSV file of pairs in units, give each form
ten pairs drawn from a unit with review pairs from earlier units, or the
sentences of sheet 4. A second window edits word lists and pastes a
spreadsheet's columns.

New in 1.2.0: sentence sheets; a class set of different bingo cards (3x3, 4x4
or 5x5) with the caller's sheet; B4 and A3 paper; and, for the staff-room
duplicator, bold lines, black hollow or dotted models and a test page.

mirovela-print makes the same sheets from the command line.")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/mirovela/mirovela")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print font, Qt's own dialogs and buttons in Japanese, and libcups, which
# the programs open only to ask whether a printer's queue takes jobs (so the
# library check does not see it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, libcups2")
# Typing Japanese in the editor: an engine and its Qt 6 front end. IBus with
# Mozc first, as Debian's GNOME desktop uses IBus and the manual tells its
# users to switch Mozc on there (Qt has the IBus front end itself); fcitx5's
# Mozc and front end satisfy them where fcitx5 is already installed. Then the
# window fonts, the learner's fonts of the trace-and-copy sheet, and opening
# the manual in a browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "ibus-mozc | fcitx5-mozc, ibus | fcitx5-frontend-qt6, fonts-ipafont-mincho, fonts-liberation, fonts-sil-andika, fonts-klee, xdg-utils")
include(CPack)
