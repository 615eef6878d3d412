#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist {

// Reads a whole file. On failure returns false and sets *error to a short
// Japanese reason naming the path and the system's error text.
bool readWholeFile(const QString &path, QByteArray *data, QString *error);

enum class InPlace { Never, WhenFolderIsReadOnly };

// Replaces (or creates) a file in one step: the new bytes go to a temporary
// file in the same folder, every byte checked and synced, which is renamed
// over the old one, so a failure leaves the old file whole. An existing file
// keeps its mode. InPlace::WhenFolderIsReadOnly writes a writable file in a
// read-only folder directly, where no temporary file can be made.
bool replaceFile(const QString &path, const QByteArray &data, QString *error, InPlace inPlace = InPlace::Never);

// Replaces target with data through the program's own scratch file: written,
// checked and synced under scratch, renamed over target, the folder synced.
// On failure the scratch file is gone and target is as it was.
bool replaceThroughScratch(const QString &scratch, const QString &target, const QByteArray &data, QString *error);

}  // namespace wordlist
