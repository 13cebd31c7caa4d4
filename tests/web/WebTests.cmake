# The game in a web browser (label "web"): Web.page builds the page with the
# web preset (build-web/), Web.browser plays it in headless Chromium against
# the desktop program's headless screenshots of the same moments, and
# Web.home_screen tries it as an app kept on a home screen, Web.read_ahead
# has a room's pages decoded by the browser during the zoom. Each is
# skipped where Debian's emscripten or chromium is missing (tools/setup
# installs both); ctest -LE web leaves them out.
add_test(NAME Web.page COMMAND ${WP_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/build_page.py)
set_tests_properties(Web.page PROPERTIES LABELS web TIMEOUT 1200 SKIP_RETURN_CODE 77 FIXTURES_SETUP web_page)
add_test(NAME Web.browser COMMAND ${WP_PYTHON} -m unittest -v test_browser
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
set_tests_properties(Web.browser PROPERTIES LABELS web TIMEOUT 600 FIXTURES_REQUIRED web_page
  ENVIRONMENT "WITCHPARTY=$<TARGET_FILE:witchparty>;WEB_PAGE=${PROJECT_SOURCE_DIR}/build-web/www;WEB_OUT=${CMAKE_BINARY_DIR}/web")
add_test(NAME Web.home_screen COMMAND ${WP_PYTHON} -m unittest -v test_home_screen
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
set_tests_properties(Web.home_screen PROPERTIES LABELS web TIMEOUT 600 FIXTURES_REQUIRED web_page
  ENVIRONMENT "WEB_PAGE=${PROJECT_SOURCE_DIR}/build-web/www;WEB_OUT=${CMAKE_BINARY_DIR}/web")
add_test(NAME Web.read_ahead COMMAND ${WP_PYTHON} -m unittest -v test_read_ahead
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
set_tests_properties(Web.read_ahead PROPERTIES LABELS web TIMEOUT 600 FIXTURES_REQUIRED web_page
  ENVIRONMENT "WITCHPARTY=$<TARGET_FILE:witchparty>;WEB_PAGE=${PROJECT_SOURCE_DIR}/build-web/www;WEB_OUT=${CMAKE_BINARY_DIR}/web")
# The tool that finishes the page's folder, on a small site of its own: no
# browser and no emscripten needed, so it runs with every other test.
add_test(NAME Web.site COMMAND ${WP_PYTHON} -m unittest -v test_make_site
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/web)
