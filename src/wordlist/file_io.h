#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace wordlist {

// Reads a whole file. On failure returns false and sets *error to a short
// Japanese reason naming the path and the system's error text.
bool readWholeFile(const QString &path, QByteArray *data, QString *error);

enum class InPlace { Never, WhenFolderIsReadOnly };

// Replaces (or creates) a file in one step: the new bytes are written to a
// temporary file that is renamed over the old one, so a failure leaves the
// old file whole. InPlace::WhenFolderIsReadOnly writes a writable file in a
// read-only folder directly, where no temporary file can be made.
bool replaceFile(const QString &path, const QByteArray &data, QString *error, InPlace inPlace = InPlace::Never);

// Writes all of data to an open file and makes sure it reached the file:
// on a full disk a write can stop part-way and still report success.
bool writeAll(QFileDevice &file, const QByteArray &data, QString *error);

}  // namespace wordlist
