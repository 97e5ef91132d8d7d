/*
 * Keeps freed blocks in one linked list per size class and hands them out again, last freed first.
 * The lists take no lock and do not return blocks to the heap.
 */
#include "Engine/Core/Pooled.h"

#include <array>
#include <new>
#include <utility>

namespace Zarnel2::inline Engine {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t Granule = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t SizeClasses = 1;  // a recycled block would hide a use after free
#else
constexpr std::size_t SizeClasses = 64;
#endif

std::array<FreeBlock*, SizeClasses> freeBlocks{};

// Rounds up to whole granules: 64 bytes is class 1 and 65 is class 2.
std::size_t SizeClass(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= SizeClasses || !freeBlocks[sizeClass]) return ::operator new(Granule* sizeClass);
    return std::exchange(freeBlocks[sizeClass], freeBlocks[sizeClass]->next);
}

// The size must match the one given to new, or the block joins the wrong list.
void Pooled::operator delete(void* block, std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= SizeClasses) return ::operator delete(block);
    freeBlocks[sizeClass] = new (block) FreeBlock{freeBlocks[sizeClass]};
}

}  // namespace Zarnel2::inline Engine
