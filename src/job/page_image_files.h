#pragma once

#include "job/print_command.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace job {

// One page of a job as a PNG file's bytes, and the name it is written under.
struct PageImage
{
    QString fileName;
    QByteArray png;
};

// The pages of one word list's job as images at dpi (greyscale, or with a
// palette where a coloured baseline is on the page), drawn from the same
// recording a PDF of the job is drawn from. They are named after
// the list: BASE-1.png, BASE-2.png, …; with forms BASE-A-1.png, … (each
// form's pages counted on their own, its key among them); two up, one image
// a sheet, BASE-1.png, …. A learner's font that is missing is told first,
// as a print tells it. Throws PrintFailure when the job cannot be made.
QList<PageImage> pageImages(PrintCommand &command, const ListSource &list, const PrintOptions &options,
                            const QString &baseName, int dpi, platform::MessagePort &messages);
// The same for a job of its own pages (the bingo cards): BASE-1.png, ….
QList<PageImage> pageImages(PrintCommand &command, const PageProgram &program, const PrintOptions &options,
                            const QString &baseName, int dpi, platform::MessagePort &messages);

// Writes the images into the folder, all or none: every one written and
// synced through the checked write, and read back from the disk (the bytes
// meant, and a whole PNG), before any replaces a file. False with
// *error naming the file and the reason; a write that fails changes no
// file (only a rename failing part-way, which the system hardly does, leaves
// the images before it new).
bool writePageImages(const QString &folder, const QList<PageImage> &images, QString *error);

}  // namespace job
