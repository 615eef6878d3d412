/*
 * Renders a print job's pages to PNG images and writes them to a folder. imagesOf records the job
 * on a PDF-like surface and lets the command turn the recording into sheets. It then replays them
 * onto an image surface and names each page. The two pageImages overloads differ only in recording
 * a list source or a page program. writePageImages writes each image atomically with a read-back
 * check inside one replacement batch, committed after every file is written.
 */
#include "job/page_image_files.h"

#include "platform/atomic_write.h"
#include "platform/replacement_batch.h"
#include "printing/image_surface.h"
#include "printing/pdf_surface.h"
#include "printing/two_up.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace job {

using namespace printing;

namespace {

QStringList imageNames(const QList<PageRole> &pages, bool sheets, int count, const QString &baseName)
{
    QStringList names;
    // A two-up sheet carries two pages that may belong to different forms, so sheets are numbered
    // 1 to count in order, without letters.
    if (sheets) {
        for (int n = 1; n <= count; ++n)
            names.append(QStringLiteral("%1-%2.png").arg(baseName).arg(n));
        return names;
    }
    QHash<QChar, int> counted;  // pages named so far, by form
    for (const PageRole &page : pages) {
        // Each form is counted on its own: pages A, A, B with base "w" give w-A-1, w-A-2 and
        // w-B-1. Unlettered pages count under the null letter and give w-1, w-2.
        const int n = ++counted[page.letter];
        names.append(page.letter.isNull() ? QStringLiteral("%1-%2.png").arg(baseName).arg(n)
                                          : QStringLiteral("%1-%2-%3.png").arg(baseName, QString(page.letter)).arg(n));
    }
    return names;
}

// Qt decodes no image over 128 MB unless told; a page at 600 dpi, as Qt
// reckons it, can be more.
constexpr int kReadBackLimitMb = 1024;

// The file read back is the image meant: the same bytes, and a PNG that
// decodes whole (one cut short still starts like a PNG).
QString readBackCheck(const QByteArray &written, const QByteArray &meant)
{
    // The bytes are compared first; the decode then checks that they make a whole PNG.
    if (written != meant)
        return QCoreApplication::translate("PageImages", "読み返した内容が書いた画像と違います");
    QBuffer buffer;
    buffer.setData(written);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The allocation limit is process-wide, so it is raised to at least kReadBackLimitMb only
    // around this read and put back after it.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(qMax(limit, kReadBackLimitMb));
    const QImage image = reader.read();
    QImageReader::setAllocationLimit(limit);
    if (image.isNull())
        return QCoreApplication::translate("PageImages", "PNG 画像として読み返せません（途中で切れているか壊れています）");
    return QString();
}

}  // namespace

namespace {

QList<PageImage> imagesOf(PrintCommand &command,
                          const std::function<Recording(const PageSurface &device)> &record,
                          const PrintOptions &options, const QString &baseName, int dpi,
                          platform::MessagePort &messages)
{
    command.tellModelFontMissing(options, messages);
    // Measured and placed as a PDF of the job would be.
    const Paper paper = sheetPaperOf(options);
    const PdfSurface pdfLike(QString(), paper);
    Recording recorded = record(pdfLike);
    // The roles are copied out before recorded is moved into sheetsFor.
    const QList<PageRole> roles = recorded.roles;
    const std::unique_ptr<RecordingSurface> recording = command.sheetsFor(std::move(recorded), options, pdfLike);
    const bool twoUp = printsTwoUp(options);
    const QSizeF portrait = paperSizeMm(paper);
    // Two-up sheets are landscape, the portrait size transposed.
    ImageSurface images(twoUp ? portrait.transposed() : portrait, dpi);
    replay(*recording, images);
    const QStringList names = imageNames(roles, twoUp, int(images.pngPages().size()), baseName);
    // A mismatch throws rather than write pages under the wrong names.
    if (names.size() != images.pngPages().size())
        throw PrintFailure(QStringLiteral("the job has %1 pages, but %2 were named")
                               .arg(images.pngPages().size())
                               .arg(names.size()));
    QList<PageImage> result;
    for (int i = 0; i < names.size(); ++i)
        result.append({names.at(i), images.pngPages().at(i)});
    return result;
}

}  // namespace

QList<PageImage> pageImages(PrintCommand &command, const ListSource &list, const PrintOptions &options,
                            const QString &baseName, int dpi, platform::MessagePort &messages)
{
    return imagesOf(
        command, [&](const PageSurface &device) { return command.record(QList<ListSource>{list}, options, device); },
        options, baseName, dpi, messages);
}

QList<PageImage> pageImages(PrintCommand &command, const PageProgram &program, const PrintOptions &options,
                            const QString &baseName, int dpi, platform::MessagePort &messages)
{
    return imagesOf(
        command, [&](const PageSurface &device) { return command.record(program, options, device); }, options,
        baseName, dpi, messages);
}

bool writePageImages(const QString &folder, const QList<PageImage> &images, QString *error)
{
    platform::ReplacementBatch batch;
    for (const PageImage &image : images) {
        platform::AtomicWriteOptions options;
        options.check = [&image](const QByteArray &written) { return readBackCheck(written, image.png); };
        // The first failed write returns false with its error, before the batch is committed.
        if (!platform::writeFileAtomically(QDir(folder).filePath(image.fileName), image.png, error, options))
            return false;
    }
    QStringList replaced;
    // The batch is committed only after every image has been written and read back.
    return batch.commit(&replaced, error);
}

}  // namespace job
