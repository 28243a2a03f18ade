#pragma once

// KIRU_LEAK_CHECKER is defined where the program is built with the leak checker, which GCC names one way and
// Clang another; its interface comes with it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KIRU_LEAK_CHECKER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KIRU_LEAK_CHECKER 1
#endif
#ifdef KIRU_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif
