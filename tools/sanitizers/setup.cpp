// Linked into every program of a sanitized build, so that each runs cleanly with no variables set.
extern "C" {

// Libraries that keep memory until the process ends.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:_dri.so\n";
}

// GCC 12's leak checker misjudges the thread-local storage of loaded libraries and crashes on it.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// A leak is matched by the name of its library, so the graphics driver must stay loaded to the end.
int dlclose(void*) { return 0; }
}
