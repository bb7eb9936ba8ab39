# The Debian package, built by CPack from the install rules (src/app/CMakeLists.txt) of a
# Release build:
#   cd build/<dir> && cpack -G DEB      ->  deved6_<version>_<arch>.deb
# dpkg-shlibdeps finds the libraries that the program links: Qt, the C++ runtime; the rest are
# what the program needs at run time that no library link shows.
set(CPACK_PACKAGE_NAME deved6)
set(CPACK_PACKAGE_VENDOR "The DEVED 6 developers")
# A placeholder address, like the project's home page, until the project has a public home.
set(CPACK_PACKAGE_CONTACT "The DEVED 6 developers <deved6@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check 6/43 lottery tickets against the draw")
# Debian wants the lines of the long description shorter than 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "DEVED 6 holds one lottery ticket of five lines of six numbers from 1 to\n"
    "43 and the announced draw with its bonus number. It checks every number\n"
    "of the ticket against the draw, marks the hits, counts them per line,\n"
    "blinks the lines with three to five hits and celebrates a line with all\n"
    "six. Each profile keeps five saved tickets and the draw in an INI file.\n"
    "deved6 --check checks saved tickets from a terminal, without a window.\n"
    "The interface is in Spanish, and in English with deved6 --lang en.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The design's faces (Liberation Sans and Serif, DejaVu Serif), and Qt's Spanish texts for the
# buttons of its message boxes ("Sí", "No", "Cancelar").
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
