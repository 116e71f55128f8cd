// Part of every program of the sanitizer build, and of no other.

/// The graphics driver keeps some memory in its globals, which looks leaked once the driver is unloaded. With
/// every library left in place it needs no suppression, and the reports can name their functions.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL's connection to the desktop bus is never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// Up to GCC 13 the runtime takes a block of a loaded library's thread-local storage that happens to start 16
/// bytes into a page for one from a C library older than 2.25, and reads its place and length from the two
/// words before it. The leak check at exit then scans that made-up range, and its tracer dies ("Tracer caught
/// signal 11") with no leak found. Nothing of ours is thread-local, so those blocks need no scanning.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// A known leak is no news: the table of suppressions that matched would follow every program's last words.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
