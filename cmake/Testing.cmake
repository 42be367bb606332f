# One GoogleTest executable per library; CTest names its cases "<library>.<Suite>.<Test>".
find_package(GTest REQUIRED)
include(GoogleTest)

set(OI_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "OI_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")

# oi_add_tests(<library> SOURCES ... [LIBRARIES ...])
function(oi_add_tests library)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(target ${library}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${library} ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target}
    TEST_PREFIX "${library}."
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${OI_TEST_ENVIRONMENT}")
endfunction()
