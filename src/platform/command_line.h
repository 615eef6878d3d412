#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace platform {

// -h/--help and -v/--version worded as the programs' own options are; Qt's
// own help option would add --help-all and the window system's options.
QCommandLineOption helpOption();
QCommandLineOption versionOption();

// The parser's help text with "Usage: program", however the program was
// started (Qt puts the path it was started by there).
QString helpText(const QCommandLineParser &parser, const QString &program);

}  // namespace platform
