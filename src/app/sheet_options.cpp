/*
 * Declares mirovela-print's two-up and image options and does the checking and work behind them.
 * takeTwoUpValue must run on the raw arguments before QCommandLineParser parses them, since it
 * rewrites the optional two-up value into a plain flag the parser accepts. sheetOptionsMisuse then
 * checks the parsed options and hands back the image resolution, and writeImages renders every
 * list and writes the images. staffOptionsMisuse turns a StaffStyleProblem into its usage message.
 */
#include "app/sheet_options.h"

#include "job/page_image_files.h"
#include "printing/image_surface.h"
#include "printing/two_up.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace printing;

SheetOptions::SheetOptions()
    : twoUp("two-up",
            QCoreApplication::translate("mirovela-print",
                                        "２枚どり：半分の大きさのページを２枚、倍の大きさの用紙１枚に横向きに並べる"
                                        "（A4 に A5、B5 に B6、B4 に B5、A3 に A4）。切り取り線の点線付き。どのページも２回。--forms では A 版の横に"
                                        " B 版、C 版の横に D 版、答えはその後。--two-up=pages（または --two-up pages）は"
                                        "ジョブのページを順に２枚ずつ並べる")),
      png("png",
          QCoreApplication::translate("mirovela-print",
                                      "PDF の代わりに、各ページを PNG 画像としてフォルダー FOLDER に書く：LIST-1.png、"
                                      "LIST-2.png ...（--forms では LIST-A-1.png ...）。白黒の濃淡、基線が赤か青ならその色も。"
                                      "--two-up では用紙１枚に１画像"),
          "FOLDER"),
      dpi("dpi", QCoreApplication::translate("mirovela-print", "--png の画像の解像度、%1〜%2（既定 %3）")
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

// Every other argument is copied through in order, and each two-up form becomes one plain
// --two-up, so {"--two-up", "pages", "a.txt"} gives Pages and {"--two-up", "a.txt"}. *misuse is
// written only for a bad value, so the caller must start it empty.
QStringList takeTwoUpValue(const QStringList &arguments, TwoUp *mode, QString *misuse)
{
    *mode = TwoUp::Off;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything from "--" on is positional, so it passes through untouched, even an argument
        // spelled --two-up.
        if (argument == QLatin1String("--")) {
            rest += arguments.mid(i);
            break;
        }
        if (argument == QLatin1String("--two-up")) {
            *mode = TwoUp::SamePage;
            // value() gives an empty string past the end, so a final --two-up stays SamePage; a
            // following "pages" is consumed as the value rather than kept as a word list.
            if (arguments.value(i + 1) == QLatin1String("pages")) {
                *mode = TwoUp::Pages;
                ++i;
            }
        } else if (argument.startsWith(QLatin1String("--two-up="))) {
            // 9 is the length of "--two-up=". Any other value, even an empty one, is reported, yet
            // the mode is still set to Pages.
            const QString value = argument.mid(9);
            if (value != QLatin1String("pages"))
                *misuse = QCoreApplication::translate("mirovela-print", "--two-up に付けられる値は pages だけです ('%1' ではなく)").arg(value);
            *mode = TwoUp::Pages;
        } else {
            rest.append(argument);
            // continue skips the append below, which only the two-up forms reach.
            continue;
        }
        rest.append(QStringLiteral("--two-up"));
    }
    return rest;
}

QString writeImages(job::PrintCommand &command, const QList<job::ListSource> &lists, const QStringList &wordLists,
                    const PrintOptions &options, const QString &folder, int dpi, platform::MessagePort &messages)
{
    QList<job::PageImage> images;
    try {
        // wordLists is indexed in step with lists, so it needs at least as many entries. Every
        // image is rendered before any is written, so a PrintFailure in any list returns its
        // reason with no file written.
        for (int i = 0; i < lists.size(); ++i)
            images += job::pageImages(command, lists.at(i), options, QFileInfo(wordLists.at(i)).completeBaseName(), dpi,
                                     messages);
    } catch (const PrintFailure &failure) {
        return failure.reason();
    }
    QString error;
    return job::writePageImages(folder, images, &error) ? QString() : error;
}

QString sheetOptionsMisuse(const QCommandLineParser &parser, const SheetOptions &options, Paper paper,
                           bool copiesGiven, int *dpi)
{
    // The checks run in this order and only the first failure is reported.
    if (parser.isSet(options.twoUp) && !twoUpSheetPaper(paper))
        return QCoreApplication::translate("mirovela-print",
                                           "２枚どりは用紙が A5、B6、B5、A4 のときだけ使えます（A5 は A4 に、B6 は B5 に、"
                                           "B5 は B4 に、A4 は A3 に２枚並べます）。B4 と A3 を並べる用紙はありません。");
    if (parser.isSet(options.dpi) && !parser.isSet(options.png))
        return QCoreApplication::translate("mirovela-print", "--dpi は --png と一緒にだけ使います");
    // The value is read even without --png, where it is the default; *dpi is set before the range
    // check, so it can be out of range when a message comes back.
    bool number = false;
    *dpi = parser.value(options.dpi).toInt(&number);
    if (!number || *dpi < kMinImageDpi || *dpi > kMaxImageDpi)
        return QCoreApplication::translate("mirovela-print", "--dpi は %1 から %2 までの数です ('%3' ではなく)")
            .arg(kMinImageDpi)
            .arg(kMaxImageDpi)
            .arg(parser.value(options.dpi));
    if (!parser.isSet(options.png))
        return {};
    if (parser.value(options.png).isEmpty())
        return QCoreApplication::translate("mirovela-print", "--png にはフォルダーが要ります");
    // These are looked up by name, so the output and printer options must be defined on this same
    // parser.
    if (parser.isSet(QStringLiteral("output")) || parser.isSet(QStringLiteral("printer")))
        return QCoreApplication::translate("mirovela-print", "--png は PDF や印刷の代わりに画像を書きます。--output や --printer とは一緒に使えません");
    if (copiesGiven)
        return QCoreApplication::translate("mirovela-print", "--copies は --png と一緒に使えません。画像は何部印刷しても１ページです");
    return {};
}

QString staffOptionsMisuse(const StaffStyleProblem &problem, const QString &bands)
{
    // Under the context "StaffStyle", where their translations have always been.
    auto staff = [&](const QString &why) { return QStringLiteral("--staff %1: %2").arg(bands, why); };
    // Four kinds are prefixed with "--staff" and the bands as given; the others name --band or
    // --baseline themselves. None falls through to the empty string, meaning no problem.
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
