# Sample files of the format tests. Layout sources are compiled by the
# layout compiler at build time, so the tests also cover the compiler; the
# other samples are used as they are. Tests find them in WP_FORMATS_DATA_DIR.

set(FORMATS_DATA_DIR ${CMAKE_CURRENT_BINARY_DIR}/formats-data)
file(GLOB FORMATS_LAYOUT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/formats/data/*.layout)
set(FORMATS_COMPILED_LAYOUTS)
foreach(source ${FORMATS_LAYOUT_SOURCES})
  get_filename_component(stem ${source} NAME_WE)
  set(output ${FORMATS_DATA_DIR}/${stem}.csb)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${FORMATS_DATA_DIR}
                     COMMAND ${WP_PYTHON} ${PROJECT_SOURCE_DIR}/tools/layoutc.py ${source} ${output}
                     DEPENDS ${source} ${PROJECT_SOURCE_DIR}/tools/layoutc.py
                     COMMENT "Compiling layout ${stem}")
  list(APPEND FORMATS_COMPILED_LAYOUTS ${output})
endforeach()
add_custom_target(formats_test_data DEPENDS ${FORMATS_COMPILED_LAYOUTS})
add_dependencies(witchparty_tests formats_test_data)
target_compile_definitions(witchparty_tests PRIVATE
  WP_FORMATS_DATA_DIR="${FORMATS_DATA_DIR}"
  WP_FORMATS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/formats/data")
# The asset tool's commands run in-process.
target_link_libraries(witchparty_tests PRIVATE wpassetstool)

# The layout compiler's own checks (Python standard library only).
add_test(NAME LayoutCompiler.RefusesFaultySourcesAndIsDeterministic
         COMMAND ${WP_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/formats/layoutc_test.py)
