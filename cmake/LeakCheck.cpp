// Linked into every program of a build with AddressSanitizer, so that its leak check reports only our own leaks.

extern "C" {

// The graphics driver keeps memory in its globals, which look leaked once it has been unloaded.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

// SDL frees its error text only in threads that it started itself.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libSDL2-2.0.so";
}

// The leak check's own tracking of dynamic thread-local blocks guesses their bounds from the bytes before
// them, which this C library does not lay out as it expects. Now and then the guess reads an allocator
// header, and the check crashes at exit scanning a range that is not there. Without the tracking those
// blocks are still scanned, as the heap allocations that the C library makes them.
[[gnu::visibility("default")]] const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
}
