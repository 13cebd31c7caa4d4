# The player bot (tests/e2e): each test_<stage>.py plays the real program
# through its headless script interface, as a player would, and saves a
# screenshot per stage in build/e2e/. Label "e2e" (ctest -L e2e).
file(GLOB E2E_PLAYS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_*.py)
foreach(play ${E2E_PLAYS})
  get_filename_component(stage ${play} NAME_WE)
  string(REPLACE "test_" "" stage ${stage})
  add_test(NAME E2e.${stage} COMMAND Python3::Interpreter -m unittest -v test_${stage}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
  set_tests_properties(E2e.${stage} PROPERTIES LABELS e2e TIMEOUT 600
    ENVIRONMENT "WITCHPARTY=$<TARGET_FILE:witchparty>;E2E_OUT=${CMAKE_BINARY_DIR}/e2e;PYTHONDONTWRITEBYTECODE=1")
endforeach()
