#pragma once

#include "printing/print_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

// mirovela-print's options for sheets that go through the staff-room
// printing machine: the pens (--lines), the trace sheet's models
// (--model-style, --model-grey) and the machine test page (--test-page).
struct DuplicatorOptions
{
    QCommandLineOption lines;
    QCommandLineOption modelStyle;
    QCommandLineOption modelGrey;
    QCommandLineOption testPage;

    DuplicatorOptions();
    void addTo(QCommandLineParser &parser) const;
};

// Puts the options given into *options; the usage error when one is wrong
// (or --test-page comes with word lists), empty when nothing is.
QString applyDuplicatorOptions(const QCommandLineParser &parser, const DuplicatorOptions &given, bool wordListsGiven,
    printing::FixedPrintOptions *options);

// The PDF --test-page writes without -o and -P, in the current folder.
inline const QString kTestPagePdf = QStringLiteral("mirovela-test-page.pdf");

// --test-page: the one page into the PDF file (kTestPagePdf when empty) or
// on the printer, copies times; the exit status, with the reason said on
// standard error.
int printTestPageCommand(const QString &pdfFile, const QString &printerName, int copies,
                         const printing::PrintOptions &options);
