# The desktop window on a virtual display (Xvfb with a window manager):
# resized, maximised and in full screen, with a screenshot per step in
# build/window/. Label "window" (ctest -L window).
add_test(NAME Window.shapes COMMAND Python3::Interpreter -m unittest -v test_window
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/window)
set_tests_properties(Window.shapes PROPERTIES LABELS window TIMEOUT 300 ENVIRONMENT
  "WITCHPARTY=$<TARGET_FILE:witchparty>;E2E_OUT=${CMAKE_BINARY_DIR}/e2e;WINDOW_OUT=${CMAKE_BINARY_DIR}/window;PYTHONDONTWRITEBYTECODE=1")
