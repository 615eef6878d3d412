#include "printing/queue_state.h"

#include <cups/cups.h>

namespace printing {

namespace {

// What the administrator gave as the reason (cupsdisable -r, cupsreject -r);
// the list of printers does not carry it, the printer's attributes do.
QString stateMessage(const char *printerUri)
{
    if (!printerUri)
        return QString();
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"); // frees the request
    QString message;
    if (response) {
        if (ipp_attribute_t *attribute = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(ippGetString(attribute, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return message;
}

} // namespace

QString queueRefusal(const QString &printerName)
{
    // Qt names a printer's instance after a slash; CUPS takes it apart.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t *dest
        = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return QStringLiteral("no printer named %1 is installed (%2)")
            .arg(printerName, QString::fromUtf8(cupsLastErrorString()));
    auto option
        = [dest](const char *name) { return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options)); };
    const QString state = option("printer-state");
    const QString accepting = option("printer-is-accepting-jobs");
    // printer-state 5 is "stopped": jobs would wait in the queue unprinted.
    const bool stopped = state == QLatin1String("5");
    const bool refusing = accepting == QLatin1String("false");
    QString message;
    if (stopped || refusing)
        message = stateMessage(cupsGetOption("printer-uri-supported", dest->num_options, dest->options));
    cupsFreeDests(1, dest);
    if (!message.isEmpty())
        message.prepend(QStringLiteral(" (")).append(QLatin1Char(')'));

    if (stopped)
        return QStringLiteral("the printer %1 is stopped%2").arg(printerName, message);
    if (refusing)
        return QStringLiteral("the printer %1 does not accept jobs%2").arg(printerName, message);
    return QString();
}

} // namespace printing
