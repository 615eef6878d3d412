#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist {

// Reads a whole file. On failure returns false and sets *error to a short
// Japanese reason naming the path and the system's error text.
bool readWholeFile(const QString &path, QByteArray *data, QString *error);

// Replaces (or creates) a file in one step: the new bytes are written to a
// temporary file that is renamed over the old one, so a failure leaves the
// old file whole.
bool replaceFile(const QString &path, const QByteArray &data, QString *error);

}  // namespace wordlist
