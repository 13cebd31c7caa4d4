// The settings every sanitized program of ours starts with (the asan preset
// compiles this into each of them; ASAN_OPTIONS still adds to them).
//
// Following __tls_get_addr, the leak checker guesses the size of each
// thread-local block of a library loaded at run time (the GL driver's) from
// the word in front of it, and at exit can scan a stray range and crash,
// depending only on where the heap happens to lie. Without it the checker
// scans the threads' static blocks only: it can then report more memory as
// leaked, never less, so no leak of ours goes unseen.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
