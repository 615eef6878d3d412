#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace platform {

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help and exit"));
}

QCommandLineOption versionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("show the version and exit"));
}

QString helpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    const QString startedAs = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                           : QStringLiteral("<executable_name>");
    const int at = startedAs.isEmpty() ? -1 : text.indexOf(startedAs);
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, startedAs.size(), program);
    return text;
}

}  // namespace platform
