#pragma once

// The pages and words of a PDF as pdftotext -bbox reads them (points from
// the page's top-left corner).

#include "common/run_program.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace testfiles {

struct PdfWord
{
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;  // from 1
};

struct PdfPageSize
{
    double width, height;
};

// False with *error when pdftotext cannot read the file.
inline bool readPdfWords(const QString &pdf, QList<PdfPageSize> *pages, QList<PdfWord> *words, QString *error)
{
    const Run r = run("pdftotext", {"-bbox", pdf, "-"});
    if (r.exitCode != 0) {
        *error = r.err;
        return false;
    }
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = tag.globalMatch(r.out);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages->append({m.captured(1).toDouble(), m.captured(2).toDouble()});
        else
            words->append({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                           m.captured(6).toDouble(), int(pages->size())});
    }
    return true;
}

inline QList<PdfWord> wordsOnPage(const QList<PdfWord> &words, int page)
{
    QList<PdfWord> result;
    for (const PdfWord &word : words)
        if (word.page == page)
            result.append(word);
    return result;
}

inline double pointsOf(double mm)
{
    return mm / 25.4 * 72;
}

}  // namespace testfiles
