// Linked into every executable of a sanitizer build: shared libraries stay
// mapped to the end, so that LeakSanitizer can name what the GL driver keeps
// (once unloaded, its allocations show only as "<unknown module>" and no
// suppression can tell them from the game's own).
extern "C" int dlclose(void*) { return 0; }
