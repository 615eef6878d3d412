// The module itself: built by CMake as printer.so and loaded by
// openPrinterFromModule.
#include "printing/printer_module.h"

#include "printing/painter_surface.h"

extern "C" __attribute__((visibility("default"))) printing::PageSurface *mirovela_open_printer(
    const QString &printerName, int paper)
{
    std::unique_ptr<QPrinter> printer = printing::makeDevicePrinter(printerName, printing::Paper(paper));
    if (!printer)
        return nullptr;
    return new printing::PainterSurface(std::move(printer));
}

// The function pointer type the loader casts to is this function's.
static_assert(std::is_same_v<decltype(&mirovela_open_printer), printing::OpenPrinterFunction>);
