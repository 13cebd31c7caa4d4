# The layers' include roots, tried with the compiler: from each layer a
# header of every layer is included with exactly the include folders that
# layer's sources are compiled with. Its own layer and those below are
# found; a layer above is not, so such an include fails to build.
set(layer_headers engine/core/Stage.h toolkit/Progress.h framework/GameDropMediator.h rooms/RoomFactory.h
                  shell/GameScene.h)
set(layer_targets wpengine wptoolkit wpframework wprooms wpshell)
set(probe_folder ${CMAKE_CURRENT_BINARY_DIR}/layer-probe) # holds nothing a probe could find
file(MAKE_DIRECTORY ${probe_folder})
foreach(from RANGE 4)
  list(GET layer_targets ${from} target)
  string(REGEX REPLACE "^wp" "" from_layer ${target})
  foreach(to RANGE 4)
    list(GET layer_headers ${to} header)
    string(REGEX REPLACE "/.*" "" to_layer ${header})
    if(to GREATER from)
      set(name Layers.${from_layer}_cannot_include_${to_layer})
    else()
      set(name Layers.${from_layer}_includes_${to_layer})
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only
                     "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>" -x c++ -include ${header} /dev/null
             WORKING_DIRECTORY ${probe_folder}
             COMMAND_EXPAND_LISTS)
    if(to GREATER from)
      set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${header}.*(No such file|not found)")
    endif()
  endforeach()
endforeach()

# What include roots cannot stop: climbing out of them with "..", and one
# room including another (shared code goes down into framework/ or toolkit/).
add_test(NAME Layers.no_include_climbs_out_or_crosses_rooms
         COMMAND ${WP_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.py ${PROJECT_SOURCE_DIR})
add_test(NAME Layers.include_check_finds_what_it_must
         COMMAND ${WP_PYTHON} -m unittest discover -s ${CMAKE_CURRENT_SOURCE_DIR}/layers -p "test_*.py")
