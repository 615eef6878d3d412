#include "printing/page_buffers.h"

#if __has_include(<malloc.h>)
#include <malloc.h>  // the GNU C library's, with mallopt
#endif

namespace printing {

void keepPageBuffersForReuse()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks under 32 MiB (the most the library takes) come from the heap,
    // and up to 128 MiB of it free at its top stays there: memory the
    // system lends a process for a page it gets back at exit.
    constexpr int kMapAbove = 32 * 1024 * 1024;
    constexpr int kKeepFree = 128 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
    mallopt(M_TRIM_THRESHOLD, kKeepFree);
#endif
}

}  // namespace printing
