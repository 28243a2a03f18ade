// A module of its own, opened at run time, whose one thread-local word each thread gets in a block of its own
// from the heap on its first use of it.
thread_local void* slot = nullptr;

extern "C" __attribute__((visibility("default"))) void** ThreadSlot() { return &slot; }
