/*
 * Turns one word list's print job into PNG page images and writes them into a folder. pageImages
 * records the job against a PDF-like surface, makes two-up sheets when asked, replays the
 * recording onto an image surface and pairs each PNG with a name from imageNames. writePageImages
 * writes each image through the checked atomic write, then commits the batch.
 */
#include "job/page_images.h"

#include "platform/atomic_write.h"
#include "platform/replacement_batch.h"
#include "printing/image_pages.h"
#include "printing/painter_surface.h"
#include "printing/two_up.h"

#include <QDir>
#include <QHash>

namespace job {

using namespace printing;

namespace {

// With sheets, names run 1 to count; otherwise pages are counted per form letter, so letters A, A,
// B give BASE-A-1, BASE-A-2, BASE-B-1, and a null letter gives BASE-n.
QStringList imageNames(const QList<PageRole> &pages, bool sheets, int count, const QString &baseName)
{
    QStringList names;
    if (sheets) {
        for (int n = 1; n <= count; ++n)
            names.append(QStringLiteral("%1-%2.png").arg(baseName).arg(n));
        return names;
    }
    QHash<QChar, int> counted;  // pages named so far, by form
    for (const PageRole &page : pages) {
        const int n = ++counted[page.letter];
        names.append(page.letter.isNull() ? QStringLiteral("%1-%2.png").arg(baseName).arg(n)
                                          : QStringLiteral("%1-%2-%3.png").arg(baseName, QString(page.letter)).arg(n));
    }
    return names;
}

QString pngCheck(const QByteArray &written)
{
    // Only the eight-byte PNG signature is checked; an empty string means the bytes pass.
    return written.startsWith("\x89PNG\r\n\x1a\n") ? QString() : QStringLiteral("the image is not a whole PNG file");
}

}  // namespace

QList<PageImage> pageImages(PrintCommand &command, const ListSource &list, const PrintOptions &options,
                            const QString &baseName, int dpi)
{
    // Measured and placed as a PDF of the job would be.
    const Paper paper = sheetPaperOf(options);
    const PainterSurface pdfLike(QString(), paper);
    const std::unique_ptr<RecordingSurface> recording =
        command.sheetsFor(command.record(QList<ListSource>{list}, options, pdfLike), options, pdfLike);
    const bool twoUp = printsTwoUp(options);
    const QSizeF portrait = paperSizeMm(paper);
    // Two-up sheets are the paper turned landscape, so width and height swap.
    ImageSurface images(twoUp ? portrait.transposed() : portrait, dpi);
    replay(*recording, images);
    const QStringList names = imageNames(command.pageRoles(), twoUp, int(images.pngPages().size()), baseName);
    // A count mismatch throws rather than pairing names with the wrong pages.
    if (names.size() != images.pngPages().size())
        throw PrintFailure(QStringLiteral("the job has %1 pages, but %2 were named")
                               .arg(images.pngPages().size())
                               .arg(names.size()));
    QList<PageImage> result;
    for (int i = 0; i < names.size(); ++i)
        result.append({names.at(i), images.pngPages().at(i)});
    return result;
}

bool writePageImages(const QString &folder, const QList<PageImage> &images, QString *error)
{
    platform::ReplacementBatch batch;
    platform::AtomicWriteOptions options;
    options.check = pngCheck;
    // The first failed write returns with *error set, before the batch is committed.
    for (const PageImage &image : images)
        if (!platform::writeFileAtomically(QDir(folder).filePath(image.fileName), image.png, error, options))
            return false;
    QStringList replaced;
    return batch.commit(&replaced, error);
}

}  // namespace job
