# The Debian package, built with `cpack -G DEB` in a build folder: what it holds is what
# cmake/Install.cmake installs, under /usr.

set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR Pellaston)
set(CPACK_PACKAGE_VERSION ${TAVRIX_VERSION})
set(CPACK_PACKAGE_CONTACT "Pellaston <info@tavrix.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVRIX_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bulgarian civil number, EGN (ЕГН), checker with a zodiac profile")
# The long description, in lines of at most 80 characters as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION [=[Tavrix checks a Bulgarian unified civil number, EGN (ЕГН), decodes the
birth date, sex, age and birth region, and lists the person's profile: the
zodiac sign and its reference facts, five other horoscopes, special numbers,
the biorhythm critical days of the month, a text for the day of birth and a
past-life reading. The profile saves as a text or HTML report. A generator
lists every valid number for a birth date, region and sex, and a dictionary
explains personal names.

The windows speak Bulgarian. The command-line companion tavrix-cli checks
numbers in bulk, prints profiles and reports, and generates numbers for test
data.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tavrix_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Depends from the shared libraries the programs link (dpkg-shlibdeps): Qt's SVG module is not
# among them, as the pictures are rendered while building.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts with the same widths as the windows' design, and Qt's Bulgarian texts for the standard
# dialogs; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")

include(CPack)
