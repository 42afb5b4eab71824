// Linked into every program of the sanitizer build.

// The graphics driver keeps allocations in its globals. Were it unloaded, they would all look like leaks.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\nleak:libX11\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
