/*
 * Holds a print job's whole working copy and hands out its lines one by one, each decoded in the
 * encoding detected once from all the bytes. A read past the last line throws PrintFailure naming
 * the file and its line count.
 */
#include "printing/job_input.h"

#include "platform/text_encoding.h"
#include "printing/page_surface.h"
#include "wordlist/reading.h"

#include <QCoreApplication>

namespace printing {

// The encoding is decided from the whole data once, so every line decodes alike even when a single
// line would look like ASCII.
JobInput::JobInput(QByteArray data, QString sourceName)
    : m_reader(data), m_decoder(platform::detectEncoding(data)), m_sourceName(std::move(sourceName))
{
}

JobInput JobInput::open(const QString &path)
{
    QByteArray data;
    QString error;
    // A file over the working-copy limit fails here, before any page is drawn.
    if (!wordlist::readWordListFile(path, &data, &error, wordlist::kWorkingCopyByteLimit))
        throw PrintFailure(error);
    return JobInput(data, path);
}

QString JobInput::next()
{
    QByteArray line;
    if (!m_reader.next(&line))
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "%1: %2行目がありません。このファイルは%3行です", nullptr,
                                                          int(m_reader.linesRead()))
                               .arg(m_sourceName)
                               .arg(m_reader.linesRead() + 1)
                               .arg(m_reader.linesRead()));  // at the end, every line has been read
    // Bytes that do not decode print as the replacement character; the completeness flag is
    // dropped.
    return m_decoder.decode(line).text;
}

}  // namespace printing
