# The sanitizers' run-time options for the sanitized tests and the fuzz
# targets: every report ends the program with an error, reports name their
# frames, and leaks are reported except the ones in tests/lsan.supp. Sourced,
# not run; expects the top folder as the current folder.

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
