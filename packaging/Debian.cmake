# A Debian package built by CPack (cpack -G DEB in the build folder). Its
# dependencies come from the shared libraries the program links (shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvale-current)
set(CPACK_PACKAGE_VENDOR "Korvale")
set(CPACK_PACKAGE_CONTACT "Korvale developers <developers@korvale.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Current atlas chart numbers for Juan de Fuca and Georgia Straits")
# Debian wants the extended description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Shows which chart of the tidal-current atlas of Juan de Fuca Strait and the"
       "Strait of Georgia applies at any moment, a four-week grid of hourly chart"
       "numbers, and writes them as PDF tables.")
if(KORVALE_TIDE_TABLE STREQUAL "2035")
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\nIts tide table runs from June 2021 to the end of 2035.")
elseif(KORVALE_TIDE_TABLE STREQUAL "official")
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\nIts tide table, the published one alone, runs from June 2021 to 28 May 2027.")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are requested by name at run time, not linked. Qt's Wayland plugin
# lets a Wayland desktop run the program natively rather than through
# XWayland, and its GTK theme plugin brings GNOME's style (a dark one too);
# the X11 plugin comes with libqt6gui6 itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland, qt6-gtk-platformtheme")
set(CPACK_STRIP_FILES ON)
include(CPack)
