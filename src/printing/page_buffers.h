#pragma once

namespace printing {

// Qt's PDF writer (also behind a printer's queue) compresses every page
// through two buffers of 16 MiB that it takes and gives back page by page.
// With the C library's defaults such blocks go back to the system at once and
// the next page maps and clears fresh memory: a class set of 52 pages cost 1.6
// times a single form, most of it in the kernel. Once this is called, blocks
// of that size stay in the process for the next page. Called when a document
// starts, when nothing large (a word bank's text) is held any more.
void keepPageBuffersForReuse();

}  // namespace printing
