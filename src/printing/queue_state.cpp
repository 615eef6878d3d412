#include "printing/queue_state.h"

#include <cups/cups.h>

#include <dlfcn.h>

namespace printing {

namespace {

// libcups is opened only when a queue is asked about: a program that writes
// PDFs never loads it, nor the thirty libraries it pulls in.
struct CupsLibrary
{
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    QString error;  // why it could not be used; empty when it can
};

template <typename Function>
bool resolve(void *handle, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
    return *function != nullptr;
}

const CupsLibrary &cupsLibrary()
{
    static const CupsLibrary library = [] {
        CupsLibrary l;
        // Kept open for the rest of the run, as a linked library would be.
        void *handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle || !resolve(handle, "cupsGetNamedDest", &l.cupsGetNamedDest)
            || !resolve(handle, "cupsLastErrorString", &l.cupsLastErrorString)
            || !resolve(handle, "cupsGetOption", &l.cupsGetOption)
            || !resolve(handle, "cupsFreeDests", &l.cupsFreeDests)
            || !resolve(handle, "cupsDoRequest", &l.cupsDoRequest)
            || !resolve(handle, "ippNewRequest", &l.ippNewRequest)
            || !resolve(handle, "ippAddString", &l.ippAddString)
            || !resolve(handle, "ippFindAttribute", &l.ippFindAttribute)
            || !resolve(handle, "ippGetString", &l.ippGetString) || !resolve(handle, "ippDelete", &l.ippDelete))
            l.error = QStringLiteral("the print system's library libcups.so.2 could not be used (%1)")
                          .arg(QString::fromLocal8Bit(dlerror()));
        return l;
    }();
    return library;
}

// What the administrator gave as the reason (cupsdisable -r, cupsreject -r);
// the list of printers does not carry it, the printer's attributes do.
QString stateMessage(const CupsLibrary &cups, const char *printerUri)
{
    if (!printerUri)
        return QString();
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    ipp_t *response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"); // frees the request
    QString message;
    if (response) {
        if (ipp_attribute_t *attribute = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(cups.ippGetString(attribute, 0, nullptr)).trimmed();
        cups.ippDelete(response);
    }
    return message;
}

} // namespace

QString queueRefusal(const QString &printerName)
{
    const CupsLibrary &cups = cupsLibrary();
    if (!cups.error.isEmpty())
        return cups.error;
    // Qt names a printer's instance after a slash; CUPS takes it apart.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t *dest
        = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return QStringLiteral("no printer named %1 is installed (%2)")
            .arg(printerName, QString::fromUtf8(cups.cupsLastErrorString()));
    auto option
        = [dest, &cups](const char *name) { return QString::fromUtf8(cups.cupsGetOption(name, dest->num_options, dest->options)); };
    const QString state = option("printer-state");
    const QString accepting = option("printer-is-accepting-jobs");
    // printer-state 5 is "stopped": jobs would wait in the queue unprinted.
    const bool stopped = state == QLatin1String("5");
    const bool refusing = accepting == QLatin1String("false");
    QString message;
    if (stopped || refusing)
        message = stateMessage(cups, cups.cupsGetOption("printer-uri-supported", dest->num_options, dest->options));
    cups.cupsFreeDests(1, dest);
    if (!message.isEmpty())
        message.prepend(QStringLiteral(" (")).append(QLatin1Char(')'));

    if (stopped)
        return QStringLiteral("the printer %1 is stopped%2").arg(printerName, message);
    if (refusing)
        return QStringLiteral("the printer %1 does not accept jobs%2").arg(printerName, message);
    return QString();
}

} // namespace printing
