#pragma once

// What the tests of mirovela-print share: running the tool, and reading its
// PDFs back with poppler's tools.

#include "common/pdf_words.h"
#include "common/run_program.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace printcli {

using Word = testfiles::PdfWord;
using PdfPage = testfiles::PdfPageSize;
using testfiles::pointsOf;
using testfiles::Run;
using testfiles::run;

inline Run printTool(const QStringList &args, const QString &workingFolder = QString(),
                     const std::function<void()> &inChild = {})
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args, workingFolder, inChild);
}

// The example list the tests print, copied into their own folder.
inline QString copyExampleList(const QTemporaryDir &dir)
{
    const QString list = dir.filePath("animals.dat");
    return QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), list) ? list : QString();
}

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// The page count pdfinfo reads, or -1 when it cannot read the file.
inline int pdfPages(const QString &pdf)
{
    const Run info = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info.out);
    return info.exitCode == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages and words of a PDF, as pdftotext -bbox reads them.
inline void readPdf(const QString &pdf, QList<PdfPage> *pages, QList<Word> *words)
{
    QString error;
    QVERIFY2(testfiles::readPdfWords(pdf, pages, words, &error), qPrintable(error));
}

// Runs the tool with the arguments and a PDF to read back.
inline bool printAndRead(const QStringList &args, const QString &pdf, QList<PdfPage> *pages, QList<Word> *words)
{
    const Run r = printTool(args + QStringList{"-o", pdf});
    if (r.exitCode != 0) {
        qWarning("%s", qPrintable(r.err));
        return false;
    }
    readPdf(pdf, pages, words);
    return true;
}

inline double pt(double mm)
{
    return pointsOf(mm);
}

inline bool isTagged(const QString &text, QChar tag)
{
    return text.size() > 1 && text[0] == tag && text[1].isDigit();
}

// The corner letter of a page: the one-letter word at (15, 10) design mm.
inline const Word *letterOn(const QList<Word> &words, int page, double factor)
{
    for (const Word &w : words)
        if (w.page == page && w.text.size() == 1 && w.text[0].isUpper() && qAbs(w.xMin - pt(15 * factor)) < 1
            && qAbs(w.yMin - pt(10 * factor)) < 1)
            return &w;
    return nullptr;
}

inline QStringList tagged(const QList<Word> &words, int page, QChar tag)
{
    QStringList found;
    for (const Word &w : words)
        if (w.page == page && isTagged(w.text, tag))
            found << w.text;
    return found;
}

}  // namespace printcli
