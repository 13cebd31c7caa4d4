# Installing and packaging (tests/install): `cmake --install` into a
# temporary prefix, the validators of the menu entry and the metadata, and
# the Debian package's contents, dependencies and policy check. The package
# installed into a fresh Debian system is part of the new-machine check
# (tools/fresh-machine), which CI runs.
set(install_env "WP_BUILD=${CMAKE_BINARY_DIR};WP_CMAKE=${CMAKE_COMMAND};WP_CPACK=${CMAKE_CPACK_COMMAND}"
                "WP_APP_ID=${WP_APP_ID};WP_VERSION=${PROJECT_VERSION}")
add_test(NAME Install COMMAND ${WP_PYTHON} -m unittest -v test_install
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/install)
set_tests_properties(Install PROPERTIES LABELS install TIMEOUT 600 ENVIRONMENT "${install_env}")
