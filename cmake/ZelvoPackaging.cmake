# The Debian package, made by CPack from the install rules (samples/CMakeLists.txt):
#   cpack -G DEB --config BUILD/CPackConfig.cmake   (scripts/package.sh does this)
# Installed under /usr; the dependencies are read from the installed programs by
# dpkg-shlibdeps (from dpkg-dev).
set(CPACK_PACKAGE_NAME zelvoscreen)
set(CPACK_PACKAGE_VENDOR "The Zelvoscreen team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture slideshow screensaver with 150 transition effects")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows a collection of pictures full screen one after another, each change animated by one of \
150 transition effects, with captions and background music. Runs as a screensaver of XScreenSaver \
and of the MATE and Xfce screensavers; comes with a sample screensaver.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Zelvoscreen team <seaside@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The runtime and the decoder are found from each other's folder, not through the linker path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver | mate-screensaver | xfce4-screensaver")
# GIF, BMP and the X11 platform plugin come with libqt6gui6, which the linker sees; the extra
# formats (TIFF, WebP) are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
