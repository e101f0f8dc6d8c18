#pragma once

#include <cstddef>

namespace KT {

/// Asks the processor for the cache lines of `bytes` bytes from `from` on,
/// without waiting for them (see KTMethodState::prefetch); write says that
/// they will be written.
template<bool write = false>
inline void prefetchLines(const void *from, size_t bytes)
{
    const char *start = static_cast<const char *>(from);
    for (size_t offset = 0; offset < bytes; offset += 64) {
#if defined(__x86_64__)
        // The compiler's builtin asks for reading unless the whole build targets
        // processors with the write hint; every 64-bit processor of the last
        // fifteen years has it (older ones take it as a no-op). A line the other
        // core read since it was last written here (the automatic methods read
        // every state's scores) is then taken over at once, not in two steps.
        if constexpr (write) {
            asm volatile("prefetchw %0" : : "m"(*(start + offset)));
            continue;
        }
#endif
        __builtin_prefetch(start + offset, write ? 1 : 0);
    }
}

} // namespace KT
