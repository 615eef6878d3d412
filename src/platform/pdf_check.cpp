/*
 * Checks a PDF by following the chain a reader follows: the header, the trailing %%EOF, the
 * startxref offset, the cross-reference section it points at, the /Root reference there, the
 * catalog's /Pages reference, and the page tree's /Count. The helpers scan raw bytes for keys and
 * numbers and never parse streams or dictionaries. Each failed step returns early through wrong()
 * with a translated reason. pdfContentCheck wraps checkPdf in a closure that also compares the
 * page count.
 */
#include "platform/pdf_check.h"

#include <QCoreApplication>
#include <cctype>

namespace platform {

namespace {

// PDF white space includes NUL as well as space and the line ends.
bool isPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

int skipSpace(const QByteArray &bytes, int at)
{
    while (at < bytes.size() && isPdfSpace(bytes.at(at)))
        ++at;
    return at;
}

// Reads a non-negative whole number at at (after white space); -1 if none.
qint64 readNumber(const QByteArray &bytes, int *at)
{
    // At most 12 digits are read, so the value stays far inside qint64; digits after the twelfth
    // stay where *at then points.
    int i = skipSpace(bytes, *at);
    const int start = i;
    qint64 value = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes.at(i))) && i - start < 12)
        value = value * 10 + (bytes.at(i++) - '0');
    // *at moves only after a digit, so a failed read leaves the position unchanged.
    if (i == start)
        return -1;
    *at = i;
    return value;
}

// "N G R" after key inside the text; false if the key is not there.
bool readReference(const QByteArray &text, const QByteArray &key, qint64 *number, qint64 *generation)
{
    // The last occurrence is taken, so where the key appears more than once, the one nearest the
    // end of the text is used.
    int at = text.lastIndexOf(key);
    if (at < 0)
        return false;
    at += key.size();
    *number = readNumber(text, &at);
    *generation = readNumber(text, &at);
    at = skipSpace(text, at);
    // "/Root 1 0 R" gives number 1 and generation 0; "/Root 1 0" with no R, or text without the
    // key, gives false.
    return *number >= 0 && *generation >= 0 && at < text.size() && text.at(at) == 'R';
}

// The text of object "N G obj" up to its "endobj" (the last definition wins,
// as in an updated file); empty if it is not there.
QByteArray objectText(const QByteArray &bytes, qint64 number, qint64 generation)
{
    // For example "12 0 obj" for object 12, generation 0.
    const QByteArray head = QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj";
    int at = bytes.size();
    // Searches backwards, each time starting one byte before the previous hit; at starts at size,
    // so the first search starts at the last byte.
    while ((at = bytes.lastIndexOf(head, at - 1)) >= 0) {
        // The byte before must be white space or the file start, so "112 0 obj" is not taken for
        // object 12.
        if (at == 0 || isPdfSpace(bytes.at(at - 1))) {
            const int end = bytes.indexOf("endobj", at);
            // The text between "obj" and the next "endobj"; with no "endobj" after the head the
            // result is empty.
            return end < 0 ? QByteArray() : bytes.mid(at + head.size(), end - at - head.size());
        }
    }
    return {};
}

PdfCheck wrong(const QString &reason)
{
    PdfCheck check;
    check.reason = reason;
    return check;
}

}  // namespace

PdfCheck checkPdf(const QByteArray &bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return wrong(QCoreApplication::translate("Files", "PDF の先頭 (%PDF-) がありません"));
    // Trailing white space after %%EOF is allowed.
    int end = bytes.size();
    while (end > 0 && isPdfSpace(bytes.at(end - 1)))
        --end;
    // end < 5 also covers a file shorter than "%%EOF".
    if (end < 5 || bytes.mid(end - 5, 5) != "%%EOF")
        return wrong(QCoreApplication::translate("Files", "PDF の終わり (%%EOF) がありません"));

    const int startXref = bytes.lastIndexOf("startxref", end);
    // The keyword must lie within 1024 bytes of the trimmed end.
    if (startXref < 0 || end - startXref > 1024)
        return wrong(QCoreApplication::translate("Files", "PDF に startxref がありません"));
    // 9 is the length of "startxref".
    int at = startXref + 9;
    const qint64 xref = readNumber(bytes, &at);
    // The offset must point before the startxref keyword itself.
    if (xref < 0 || xref >= startXref)
        return wrong(QCoreApplication::translate("Files", "PDF の startxref が正しくありません"));
    // A classic table starts "xref"; a cross-reference stream is an object.
    const QByteArray atXref = bytes.mid(int(xref), 32);
    int probe = 0;
    // A stream starts like "5 0 obj": two numbers, then "obj".
    const bool isStream = readNumber(atXref, &probe) >= 0 && readNumber(atXref, &probe) >= 0
        && atXref.mid(skipSpace(atXref, probe), 3) == "obj";
    if (!atXref.startsWith("xref") && !isStream)
        return wrong(QCoreApplication::translate("Files", "PDF の相互参照表が startxref の位置にありません"));

    // The trailer (or the cross-reference stream's dictionary) names the catalog.
    const QByteArray trailer = bytes.mid(int(xref), startXref - int(xref));
    qint64 number = 0, generation = 0;
    if (!readReference(trailer, "/Root", &number, &generation))
        return wrong(QCoreApplication::translate("Files", "PDF のトレーラーに /Root がありません"));
    // A missing catalog object gives empty text, which then fails as a missing /Pages.
    const QByteArray catalog = objectText(bytes, number, generation);
    if (!readReference(catalog, "/Pages", &number, &generation))
        return wrong(QCoreApplication::translate("Files", "PDF のカタログに /Pages がありません"));
    const QByteArray pageTree = objectText(bytes, number, generation);
    const int countKey = pageTree.indexOf("/Count");
    // 6 is the length of "/Count"; at is only used when the key was found.
    at = countKey + 6;
    const qint64 count = countKey < 0 ? -1 : readNumber(pageTree, &at);
    // Between 1 and 1,000,000 pages, which also keeps the int cast below exact.
    if (count < 1 || count > 1000000)
        return wrong(QCoreApplication::translate("Files", "PDF のページ数が読めません"));
    PdfCheck check;
    check.ok = true;
    check.pages = int(count);
    return check;
}

ContentCheck pdfContentCheck(int expectedPages)
{
    // expectedPages is captured by value; an empty string means the bytes passed.
    return [expectedPages](const QByteArray &written) {
        const PdfCheck check = checkPdf(written);
        if (!check.ok)
            return check.reason;
        // With expectedPages 3 and a file of 2 pages, the message names 3 and 2; expectedPages 0
        // accepts any count.
        if (expectedPages > 0 && check.pages != expectedPages)
            return QCoreApplication::translate("Files", "PDF のページ数が %1 ではなく %2 です").arg(expectedPages).arg(check.pages);
        return QString();
    };
}

}  // namespace platform
