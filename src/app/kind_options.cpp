/*
 * Returns a translated usage error for the first option given that none of the taken options
 * names, naming it, the kind and why; empty when all are taken.
 */
#include "app/kind_options.h"

#include <QCoreApplication>

QString optionNotTaken(const QCommandLineParser &parser, const QString &kind, const QList<QCommandLineOption> &taken,
                       const QString &why)
{
    for (const QString &name : parser.optionNames()) {
        bool known = false;
        for (const QCommandLineOption &option : taken)
            known = known || option.names().contains(name);
        if (known)
            continue;
        // Restores the dash form for the message: "o" becomes "-o", "shuffle" becomes "--shuffle".
        const QString given = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return QCoreApplication::translate("mirovela-print", "%1 は %2 と一緒に使えません (%3)").arg(given, kind, why);
    }
    return {};
}
