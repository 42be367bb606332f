# The Debian package that scripts/package.sh builds with `cpack` from an install of the
# release build. Its dependencies on shared libraries are worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${OI_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Object Inspector Demo developers <developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demo window whose controls are inspected and edited in a floating object inspector")
set(CPACK_PACKAGE_DESCRIPTION "A click on a control of the demo window hands it to the inspector,
which lists its properties and events on two pages and edits their values in place: by typing,
from drop-down lists with colour swatches and cursor pictures, with check boxes and through
colour, font, file and picture dialogs.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts that the window layouts' font names are mapped to; nothing links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-zenhei")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
