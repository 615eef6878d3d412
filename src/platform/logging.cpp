#include "platform/logging.h"

namespace platform {

// Info and debug are off unless a rule switches them on; warnings are kept
// for what a user must see anyway.
Q_LOGGING_CATEGORY(lcPrint, "mirovela.print", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "mirovela.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHelp, "mirovela.help", QtWarningMsg)

}  // namespace platform
