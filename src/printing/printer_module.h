#pragma once

#include "printing/page_surface.h"
#include "printing/print_options.h"

#include <memory>

namespace printing {

// mirovela-print's printers live in a module of their own (printer.so, in
// the program's library folder): only printing to a printer (-P) loads it,
// and with it Qt's print support, widgets and CUPS. A PDF or page images
// need QtGui alone.

// The module's one entry point, by this name: a surface on the CUPS printer
// of that name with the paper (a Paper's value); null when no such printer
// is installed. The caller owns the surface.
using OpenPrinterFunction = PageSurface *(*)(const QString &printerName, int paper);
inline constexpr char kOpenPrinterSymbol[] = "mirovela_open_printer";

// Loads the module (once) and opens the printer; null when no such printer
// is installed. Throws PrintFailure, with the module's path and the reason,
// when the module cannot be loaded.
std::unique_ptr<PageSurface> openPrinterFromModule(const QString &printerName, Paper paper);

} // namespace printing
