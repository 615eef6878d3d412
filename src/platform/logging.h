#pragma once

#include <QLoggingCategory>

// What the programs note for a school's support: silent unless switched on,
// for example QT_LOGGING_RULES="mirovela.*=true".
namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcPrint)  // mirovela.print: jobs, printers, PDFs
Q_DECLARE_LOGGING_CATEGORY(lcFiles)  // mirovela.files: word lists read and written
Q_DECLARE_LOGGING_CATEGORY(lcHelp)   // mirovela.help: which manual, which viewer

}  // namespace platform
