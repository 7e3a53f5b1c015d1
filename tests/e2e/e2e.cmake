# End-to-end tests: the real binaries, found through their paths compiled into each test.
pantograb_add_tests(e2e ZLIB::ZLIB)
# Preloaded into pantograb-cli where a test needs a slow disk.
add_library(pantograb_slow_sync MODULE ${CMAKE_CURRENT_LIST_DIR}/slow_sync.cpp)
target_link_libraries(pantograb_slow_sync PRIVATE ${CMAKE_DL_LIBS})
# It goes in before a sanitizer's runtime, which it must not need.
target_compile_options(pantograb_slow_sync PRIVATE -fno-sanitize=all)
file(GLOB e2e_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.cpp)
foreach(source ${e2e_sources})
  get_filename_component(name ${source} NAME_WE)
  set(target e2e_${name})
  target_compile_definitions(${target} PRIVATE PANTOGRAB_CLI="$<TARGET_FILE:pantograb-cli>"
                                               PANTOGRAB_WINDOW="$<TARGET_FILE:pantograb>"
                                               PANTOGRAB_VERSION="${PROJECT_VERSION}"
                                               PANTOGRAB_SLOW_SYNC="$<TARGET_FILE:pantograb_slow_sync>")
  add_dependencies(${target} pantograb-cli pantograb pantograb_slow_sync)
  foreach(tool pantograb-devsim pantograb-mkrom)
    if(TARGET ${tool})
      string(TOUPPER ${tool} macro)
      string(REPLACE "-" "_" macro ${macro})
      target_compile_definitions(${target} PRIVATE ${macro}="$<TARGET_FILE:${tool}>")
      add_dependencies(${target} ${tool})
    endif()
  endforeach()
endforeach()
# The recorded runs it replays, and the window it records from.
target_compile_definitions(e2e_test_records PRIVATE PANTOGRAB_RECORDS="${PROJECT_SOURCE_DIR}/tests/records")
target_link_libraries(e2e_test_records PRIVATE pantograb_window)
