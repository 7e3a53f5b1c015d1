# End-to-end tests: the real binaries, found through their paths compiled into each test.
pantograb_add_tests(e2e ZLIB::ZLIB)
file(GLOB e2e_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.cpp)
foreach(source ${e2e_sources})
  get_filename_component(name ${source} NAME_WE)
  set(target e2e_${name})
  target_compile_definitions(${target} PRIVATE PANTOGRAB_CLI="$<TARGET_FILE:pantograb-cli>"
                                               PANTOGRAB_WINDOW="$<TARGET_FILE:pantograb>"
                                               PANTOGRAB_VERSION="${PROJECT_VERSION}")
  add_dependencies(${target} pantograb-cli pantograb)
  foreach(tool pantograb-devsim pantograb-mkrom)
    if(TARGET ${tool})
      string(TOUPPER ${tool} macro)
      string(REPLACE "-" "_" macro ${macro})
      target_compile_definitions(${target} PRIVATE ${macro}="$<TARGET_FILE:${tool}>")
      add_dependencies(${target} ${tool})
    endif()
  endforeach()
endforeach()
