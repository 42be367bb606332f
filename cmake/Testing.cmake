# One GoogleTest executable per library; CTest names its cases "<library>.<Suite>.<Test>".
find_package(GTest REQUIRED)
include(GoogleTest)

# Sanitizer options are built into the test programs (tests/support/SanitizerDefaults.cpp);
# gtest_discover_tests keeps only one environment entry, so the screenshot folder goes in
# as a compile definition of the UI driver and the platform is the one entry.
set(OI_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# oi_add_tests(<library> SOURCES ... [LIBRARIES ...])
function(oi_add_tests library)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(target ${library}_tests)
  add_executable(${target} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
  # Helpers shared by the tests of several libraries (file faults and the like).
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE OI_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  target_link_libraries(${target} PRIVATE ${library} ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target}
    TEST_PREFIX "${library}."
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${OI_TEST_ENVIRONMENT}")
endfunction()
