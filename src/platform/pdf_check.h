#pragma once

#include "platform/atomic_write.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct PdfCheck
{
    bool ok = false;
    int pages = 0;   // from the page tree's root
    QString reason;  // when not ok, in Japanese
};

// Whether bytes are a whole PDF file as far as a quick look can tell: the
// "%PDF-" header, "%%EOF" at the end, "startxref" pointing at the
// cross-reference section, and the trailer's catalog leading to a page tree
// whose count is read. Enough to tell Qt's own PDFs from truncated or empty
// ones; not a validator.
PdfCheck checkPdf(const QByteArray &bytes);

// A content check for writeFileAtomically: the file is a PDF of exactly
// expectedPages pages (any number from 1 when expectedPages is 0).
ContentCheck pdfContentCheck(int expectedPages = 0);

}  // namespace platform
