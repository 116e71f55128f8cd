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

/// A known leak is no news: the table of suppressions that matched would follow every program's last words.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
