/*
 * Counts heap allocations and draw calls by standing in for the functions that make them.
 * Reading::Now joins these counts with the two clocks. The totals are never reset, so a cost is
 * the difference of two readings.
 */
#include "Meters.h"

#include <cerrno>
#include <ctime>

#include <GLES2/gl2.h>

namespace {

// Each thread has its own count, so allocations of background workers stay out of a reading and no
// lock is needed.
thread_local long allocations = 0;
// One plain count for the whole process, so drawing has to stay on one thread.
long drawCalls = 0;

void* Counted(void* block) {
    ++allocations;
    return block;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// A program's own definitions take the place of the C library's, for every library that it loads.
void* __libc_malloc(std::size_t);
// The C library's own entry points. Calling malloc from the replacements below would lead back
// into them without end.
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) noexcept {
    return Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return Counted(__libc_calloc(count, size));
}
void* realloc(void* block, std::size_t size) noexcept {
    // Counts as one allocation even if the block grows in place.
    return Counted(__libc_realloc(block, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size));
}
// Counted once, within aligned_alloc. Failure is told by the returned code.
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    *block = aligned_alloc(alignment, size);
    return *block ? 0 : ENOMEM;
}

// The linker sends both of OpenGL ES 2's draw calls through these.
decltype(glDrawArrays) __real_glDrawArrays;
decltype(glDrawElements) __real_glDrawElements;

void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++drawCalls;
    __real_glDrawArrays(mode, first, count);
}
void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++drawCalls;
    __real_glDrawElements(mode, count, type, indices);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Zarnel2::Bench {

// Processor time and allocations belong to the calling thread, so both readings of a pair have to
// be taken on the same one.
Reading Reading::Now() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return {std::chrono::steady_clock::now().time_since_epoch(),
            std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec), ::allocations, ::drawCalls};
}

}  // namespace Zarnel2::Bench
