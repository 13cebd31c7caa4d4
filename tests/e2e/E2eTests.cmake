# The player bot (tests/e2e): each test_<stage>.py plays the real program
# through its headless script interface, as a player would, and saves a
# screenshot per stage in build/e2e/. Label "e2e" (ctest -L e2e).
set(E2E_ENVIRONMENT "WITCHPARTY=$<TARGET_FILE:witchparty>;E2E_OUT=${CMAKE_BINARY_DIR}/e2e")
file(GLOB E2E_PLAYS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_*.py)
foreach(play ${E2E_PLAYS})
  get_filename_component(stage ${play} NAME_WE)
  string(REPLACE "test_" "" stage ${stage})
  add_test(NAME E2e.${stage} COMMAND ${WP_PYTHON} -m unittest -v test_${stage}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
  set_tests_properties(E2e.${stage} PROPERTIES LABELS e2e TIMEOUT 600 ENVIRONMENT "${E2E_ENVIRONMENT}")
endforeach()

# The short monkey (label "monkey"; CI runs it under the sanitizers too,
# see .ci/run) and the soak (label "soak"). The long monkey is run by hand:
# tests/e2e/monkey.py --events 1000000.
add_test(NAME Monkey.short COMMAND ${WP_PYTHON} monkey.py --events 10000 --seed 1
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
add_test(NAME Soak COMMAND ${WP_PYTHON} soak.py --changes 1000
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(Monkey.short PROPERTIES LABELS monkey TIMEOUT 300 ENVIRONMENT "${E2E_ENVIRONMENT}")
set(SOAK_ENVIRONMENT "${E2E_ENVIRONMENT}")
if(WP_SANITIZE)
  # The address sanitizer keeps freed memory aside (256 MB by default) to
  # catch late uses; the soak measures memory, so it keeps only a little.
  list(APPEND SOAK_ENVIRONMENT "ASAN_OPTIONS=quarantine_size_mb=16:thread_local_quarantine_size_kb=256")
endif()
set_tests_properties(Soak PROPERTIES LABELS soak TIMEOUT 600 ENVIRONMENT "${SOAK_ENVIRONMENT}")
