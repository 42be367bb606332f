# One GoogleTest executable per library; CTest names its cases "<library>.<Suite>.<Test>".
find_package(GTest REQUIRED)
include(GoogleTest)

# Sanitizer options are built into the test programs (tests/support/SanitizerDefaults.cpp);
# gtest_discover_tests keeps only one environment entry, so the screenshot folder goes in
# as a compile definition of the UI driver and the platform is the one entry.
set(OI_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# A test executable of a library with the shared helpers and sanitizer settings.
function(oi_test_executable target library)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
  # Helpers shared by the tests of several libraries (file faults and the like).
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE OI_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  target_link_libraries(${target} PRIVATE ${library} ${ARG_LIBRARIES} GTest::gtest)
endfunction()

# oi_add_tests(<library> SOURCES ... [LIBRARIES ...])
function(oi_add_tests library)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(target ${library}_tests)
  oi_test_executable(${target} ${library} SOURCES ${ARG_SOURCES} LIBRARIES ${ARG_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${target}
    TEST_PREFIX "${library}."
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${OI_TEST_ENVIRONMENT}")
endfunction()

# oi_add_ratio_tests(<library> RATIOS ... SOURCES ... [LIBRARIES ...]): the cases run once per
# device pixel ratio, named "<library>.ratio<R>.<Suite>.<Test>" ("1_5" for 1.5).
function(oi_add_ratio_tests library)
  cmake_parse_arguments(ARG "" "" "RATIOS;SOURCES;LIBRARIES" ${ARGN})
  set(target ${library}_ratio_tests)
  oi_test_executable(${target} ${library}
    SOURCES ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/RatioMain.cpp
    LIBRARIES ${ARG_LIBRARIES})
  foreach(ratio ${ARG_RATIOS})
    string(REPLACE "." "_" name ${ratio})
    gtest_discover_tests(${target}
      TEST_PREFIX "${library}.ratio${name}."
      EXTRA_ARGS --ratio=${ratio}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${OI_TEST_ENVIRONMENT}")
  endforeach()
endfunction()
