#pragma once

#include "platform/text_encoding.h"
#include "wordlist/line_reader.h"

#include <QString>

namespace printing {

// The one reader of a print job's working copy: every page reads its lines
// from here, in file order. The file is read whole when the job opens it
// and closed at once, so a failed job never leaves it open.
class JobInput
{
public:
    JobInput(QByteArray data, QString sourceName);

    // Opens the working copy; throws PrintFailure when it cannot be read.
    static JobInput open(const QString &path);

    // The next line, decoded in the encoding of the whole file (Shift_JIS or
    // UTF-8), for printing; throws PrintFailure past the end.
    QString next();
    int linesRead() const { return m_reader.linesRead(); }

private:
    wordlist::LineReader m_reader;
    platform::LineDecoder m_decoder;
    QString m_sourceName;
};

}  // namespace printing
