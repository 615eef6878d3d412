/*
 * Makes the shared help and version options, with texts translated even before the application
 * object exists, and puts the given program name into the usage line of a parser's help text.
 */
#include "platform/command_line.h"

#include "platform/interface_language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace platform {

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, translateEarly("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "このヘルプを表示して終わる")));
}

QCommandLineOption versionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              translateEarly("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "バージョンを表示して終わる")));
}

QString helpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    const QString startedAs = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                           : QStringLiteral("<executable_name>");
    // Only a match before the first newline, on the usage line, is replaced; an empty start path
    // is never searched for.
    const int at = startedAs.isEmpty() ? -1 : text.indexOf(startedAs);
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, startedAs.size(), program);
    return text;
}

}  // namespace platform
