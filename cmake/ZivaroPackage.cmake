# The Debian package that `make package` builds with CPack:
# zivaro_<version>-<release>_<architecture>.deb, installing under /usr. Its
# Depends are what dpkg-shlibdeps finds the binaries need, plus what they load
# at run time: the Chinese serif font, Qt's Chinese translations and xdg-utils,
# through which Qt opens files and pages.
set(ZIVARO_PACKAGE_RELEASE 1 CACHE STRING "The Debian revision of the package")
set(ZIVARO_PACKAGE_MAINTAINER "The Zivaro developers <zivaro@zivaro.example>" CACHE STRING
    "Maintainer of the Debian package: a name and a mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zivaro)
set(CPACK_PACKAGE_VERSION ${ZIVARO_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Zivaro developers")
set(CPACK_PACKAGE_CONTACT ${ZIVARO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZIVARO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZIVARO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-hanazono, fonts-babelstone-han, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up the pinyin, Wubi codes and quwei code of Chinese characters")
# CPack puts the summary first and indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zivaro shows, for one Chinese character, every pinyin reading with tone
marks, the Wubi input codes of the 1986 and the 1998 layout and the GB2312
area-position (quwei) code. A character can be typed or found by browsing its
pinyin. A second mode converts whole texts in UTF-8, UTF-16 or GBK into these
codes. The command-line tool zivaro-cli does the same in a terminal.")
include(CPack)
