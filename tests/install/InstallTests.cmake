# Installing and packaging (tests/install): `cmake --install` into a
# temporary prefix, the validators of the menu entry and the metadata, and
# the Debian package's contents and dependencies. The package installed
# into a fresh Debian system made by debootstrap (label "chroot", needs root
# and the package mirror: WP_CHROOT_TEST=1 ctest --test-dir build -L chroot)
# is too slow and needs too much for every run.
set(install_env "WP_BUILD=${CMAKE_BINARY_DIR};WP_CMAKE=${CMAKE_COMMAND};WP_CPACK=${CMAKE_CPACK_COMMAND}"
                "WP_APP_ID=${WP_APP_ID};WP_VERSION=${PROJECT_VERSION};PYTHONDONTWRITEBYTECODE=1")
add_test(NAME Install COMMAND Python3::Interpreter -m unittest -v test_install
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/install)
set_tests_properties(Install PROPERTIES LABELS install TIMEOUT 600 ENVIRONMENT "${install_env}")
add_test(NAME InstallChroot COMMAND Python3::Interpreter test_chroot.py -v
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/install)
set_tests_properties(InstallChroot PROPERTIES LABELS chroot TIMEOUT 1800 SKIP_RETURN_CODE 77
                     ENVIRONMENT "${install_env};WP_CHROOT_CACHE=${CMAKE_BINARY_DIR}/package-chroot")
