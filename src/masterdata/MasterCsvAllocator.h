// The allocator of a table's record storage. Large tables are built once and read for the
// whole process: their storage asks the kernel for huge pages where it can, which spares
// the page fault per 4 KB that filling tens of megabytes would otherwise cost.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Qel::Data::Master::Csv {

template <class T>
struct MasterCsvAllocator {
    using value_type = T;
    static constexpr size_t kHugePage = size_t{2} << 20;

    MasterCsvAllocator() = default;
    template <class U>
    MasterCsvAllocator(const MasterCsvAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
#if defined(__linux__)
        if (bytes >= 4 * kHugePage) {
            const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            if (void* p = std::aligned_alloc(kHugePage, rounded)) {
                madvise(p, rounded, MADV_HUGEPAGE);
                return static_cast<T*>(p);
            }
        }
#endif
        if (void* p = std::malloc(bytes > 0 ? bytes : 1)) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t) {
        std::free(p);
    }

    template <class U>
    bool operator==(const MasterCsvAllocator<U>&) const {
        return true;
    }
};

}  // namespace Qel::Data::Master::Csv
