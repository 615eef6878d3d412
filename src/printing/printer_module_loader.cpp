#include "printing/printer_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace printing {

std::unique_ptr<PageSurface> openPrinterFromModule(const QString &printerName, Paper paper)
{
    // Found beside the program as the installed layout has it (build/ is
    // laid out the same): the binaries hold no path of the machine that
    // built them.
    static QLibrary module(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(MIROVELA_PRINTER_MODULE_FROM_BINDIR)));
    const auto open = reinterpret_cast<OpenPrinterFunction>(module.resolve(kOpenPrinterSymbol));
    if (!open)
        throw PrintFailure(
            QCoreApplication::translate("PrintFailure", "%1: プリンターで印刷する部分を読み込めませんでした（%2）")
                .arg(QDir::cleanPath(module.fileName()), module.errorString()));
    return std::unique_ptr<PageSurface>(open(printerName, int(paper)));
}

} // namespace printing
