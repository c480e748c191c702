// Keeps LeakSanitizer's reports to leaks that are ours.
#if __has_feature(address_sanitizer)

/// Mesa's drivers keep a few blocks for good, which look lost once the driver is unloaded. So none ever is.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
