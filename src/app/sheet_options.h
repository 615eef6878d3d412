#pragma once

#include "job/print_command.h"
#include "printing/print_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

// mirovela-print's options for half sheets two to a sheet (--two-up) and
// for page images (--png, --dpi).
struct SheetOptions
{
    QCommandLineOption twoUp;
    QCommandLineOption png;
    QCommandLineOption dpi;

    SheetOptions();
    void addTo(QCommandLineParser &parser) const;
};

// --two-up takes an optional value, which QCommandLineParser cannot: this
// takes "--two-up=pages", and "--two-up pages" (a word list named pages is
// then given as ./pages), out of the arguments, leaving a plain --two-up.
// *mode is what was asked (TwoUp::Off without --two-up); *misuse says what
// is wrong with a value given.
QStringList takeTwoUpValue(const QStringList &arguments, printing::TwoUp *mode, QString *misuse);

// --png: the pages of each list (one job each, named after its word list)
// as images in the folder, all or none. Empty when written, else why not.
QString writeImages(job::PrintCommand &command, const QList<job::ListSource> &lists, const QStringList &wordLists,
                    const printing::PrintOptions &options, const QString &folder, int dpi,
                    platform::MessagePort &messages);

// What is wrong with the two-up and image options as given, for a usage
// error; empty when nothing is. *dpi gets the images' resolution.
QString sheetOptionsMisuse(const QCommandLineParser &parser, const SheetOptions &options, printing::Paper paper,
                           bool copiesGiven, int *dpi);

// The usage error for a staff style the command line's --staff (as given in
// bands), --band and --baseline do not make.
QString staffOptionsMisuse(const printing::StaffStyleProblem &problem, const QString &bands);
