// Sanitizer settings built into every test program, so that a test run directly (not only
// through ctest) reads the project's leak suppressions and reports with stacks. These run
// before the program's own initialisation, so they return plain literals.
extern "C" const char* __lsan_default_options() { return "suppressions=" OI_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
