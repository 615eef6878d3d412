#include "app/sheet_options.h"

#include "job/page_image_files.h"
#include "printing/image_surface.h"
#include "printing/two_up.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace printing;

SheetOptions::SheetOptions()
    : twoUp("two-up",
            "two half-size pages side by side on one sheet of the double paper, landscape (A5 on A4, B6 on B5), "
            "with a dashed line to cut along: every page twice; with --forms form A beside B, C beside D, the keys "
            "after them; --two-up=pages (or --two-up pages) puts the job's pages in pairs as they come"),
      png("png",
          "write each page as a greyscale PNG into FOLDER instead of a PDF: LIST-1.png, LIST-2.png ... (with "
          "--forms LIST-A-1.png ...); with --two-up one image a sheet",
          "FOLDER"),
      dpi("dpi", QStringLiteral("with --png, the images' resolution, %1-%2 (default %3)")
                     .arg(kMinImageDpi)
                     .arg(kMaxImageDpi)
                     .arg(kDefaultImageDpi),
          "N", QString::number(kDefaultImageDpi))
{
}

void SheetOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({twoUp, png, dpi});
}

QStringList takeTwoUpValue(const QStringList &arguments, TwoUp *mode, QString *misuse)
{
    *mode = TwoUp::Off;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            rest += arguments.mid(i);
            break;
        }
        if (argument == QLatin1String("--two-up")) {
            *mode = TwoUp::SamePage;
            if (arguments.value(i + 1) == QLatin1String("pages")) {
                *mode = TwoUp::Pages;
                ++i;
            }
        } else if (argument.startsWith(QLatin1String("--two-up="))) {
            const QString value = argument.mid(9);
            if (value != QLatin1String("pages"))
                *misuse = QStringLiteral("--two-up takes no value but pages, not '%1'").arg(value);
            *mode = TwoUp::Pages;
        } else {
            rest.append(argument);
            continue;
        }
        rest.append(QStringLiteral("--two-up"));
    }
    return rest;
}

QString writeImages(job::PrintCommand &command, const QList<job::ListSource> &lists, const QStringList &wordLists,
                    const PrintOptions &options, const QString &folder, int dpi)
{
    QList<job::PageImage> images;
    try {
        for (int i = 0; i < lists.size(); ++i)
            images += job::pageImages(command, lists.at(i), options, QFileInfo(wordLists.at(i)).completeBaseName(), dpi);
    } catch (const PrintFailure &failure) {
        return failure.reason();
    }
    QString error;
    return job::writePageImages(folder, images, &error) ? QString() : error;
}

QString sheetOptionsMisuse(const QCommandLineParser &parser, const SheetOptions &options, Paper paper,
                           bool copiesGiven, int *dpi)
{
    if (parser.isSet(options.twoUp) && !twoUpSheetPaper(paper))
        return QCoreApplication::translate("mirovela-print",
                                           "２枚どりは用紙が A5 か B6 のときだけ使えます（A5 は A4 に、B6 は B5 に"
                                           "２枚並べます）。A4 と B5 を並べる用紙はありません。");
    if (parser.isSet(options.dpi) && !parser.isSet(options.png))
        return QStringLiteral("--dpi is only used with --png");
    bool number = false;
    *dpi = parser.value(options.dpi).toInt(&number);
    if (!number || *dpi < kMinImageDpi || *dpi > kMaxImageDpi)
        return QStringLiteral("--dpi must be a number from %1 to %2, not '%3'")
            .arg(kMinImageDpi)
            .arg(kMaxImageDpi)
            .arg(parser.value(options.dpi));
    if (!parser.isSet(options.png))
        return {};
    if (parser.value(options.png).isEmpty())
        return QStringLiteral("--png needs a folder");
    if (parser.isSet(QStringLiteral("output")) || parser.isSet(QStringLiteral("printer")))
        return QStringLiteral("--png writes images instead of a PDF or a print: it cannot be used with --output or --printer");
    if (copiesGiven)
        return QStringLiteral("--copies cannot be used with --png: an image is one page, however often it is printed");
    return {};
}

QString staffOptionsMisuse(const StaffStyleProblem &problem, const QString &bands)
{
    // Under the context "StaffStyle", where their translations have always been.
    auto staff = [&](const QString &why) { return QStringLiteral("--staff %1: %2").arg(bands, why); };
    switch (problem.kind) {
    case StaffStyleProblem::None:
        break;
    case StaffStyleProblem::BandsNotThree:
        return staff(QCoreApplication::translate("StaffStyle", "1:1:1、5:9:5、または3つの帯の高さ (mm) T:M:B です"));
    case StaffStyleProblem::BandNotNumber:
        return staff(
            QCoreApplication::translate("StaffStyle", "'%1' はミリメートルの数ではありません").arg(problem.text));
    case StaffStyleProblem::MiddleBandOutOfRange:
        return staff(QCoreApplication::translate("StaffStyle", "中の帯は %1〜%2 mm です")
                         .arg(StaffStyle::kMinMiddleMm)
                         .arg(StaffStyle::kMaxMiddleMm));
    case StaffStyleProblem::OuterBandOutOfRange:
        return staff(QCoreApplication::translate("StaffStyle", "上と下の帯は %1〜%2 mm です")
                         .arg(StaffStyle::kMinOuterMm)
                         .arg(StaffStyle::kMaxOuterMm));
    case StaffStyleProblem::BandWithMillimetres:
        return QCoreApplication::translate("StaffStyle",
                                           "--band は --staff T:M:B と一緒に使えません (中の帯の高さはそこで決まります)");
    case StaffStyleProblem::BandHeightOutOfRange:
        return QCoreApplication::translate("StaffStyle", "--band は %1〜%2 mm の高さです ('%3' ではなく)")
            .arg(StaffStyle::kMinMiddleMm)
            .arg(StaffStyle::kMaxMiddleMm)
            .arg(problem.text);
    case StaffStyleProblem::UnknownBaseline:
        return QCoreApplication::translate("StaffStyle", "--baseline は black、red、blue のどれかです ('%1' ではなく)")
            .arg(problem.text);
    }
    return {};
}
