// Sanitizer defaults of every fuzz target (ASAN_OPTIONS still overrides them).
//
// The readers make many small allocations per input. With AddressSanitizer's default 256 MB
// quarantine each input lands on memory that has gone cold or been handed back to the system,
// and page faults took more time than the reading itself. A 16 MB quarantine still holds many
// inputs' worth of freed memory, so a use after free inside one input is caught as before.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=16";
}
