/*
 * Reads whole files and replaces files in one step, logging each outcome in the files category.
 * readWholeFile reports a failed open and a failed read as separate Japanese messages, each naming
 * the path with the system's reason localized. replaceFile and replaceThroughScratch pass the work
 * to the platform writers and log what happened.
 */
#include "wordlist/file_io.h"
#include "platform/system_reason.h"

#include "platform/atomic_write.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFile>

namespace wordlist {

bool readWholeFile(const QString &path, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("Files", "ファイルを開けません: %1\n(%2)").arg(path, platform::localizedReason(file.errorString()));
        return false;
    }
    *data = file.readAll();
    // The bytes are already in *data here; only the device error, not their count, shows that the
    // read stopped partway.
    if (file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("Files", "ファイルを読み込めません: %1\n(%2)").arg(path, platform::localizedReason(file.errorString()));
        return false;
    }
    qCInfo(platform::lcFiles) << "read" << path << data->size() << "bytes";
    return true;
}

bool replaceFile(const QString &path, const QByteArray &data, QString *error, InPlace inPlace)
{
    platform::AtomicWriteOptions options;
    // InPlace::Never sets the option false, so in-place writing is used only when it is asked for.
    options.inPlaceWhenFolderIsReadOnly = inPlace == InPlace::WhenFolderIsReadOnly;
    const bool written = platform::writeFileAtomically(path, data, error, options);
    if (written)
        qCInfo(platform::lcFiles) << "wrote" << path << data.size() << "bytes";
    else
        qCInfo(platform::lcFiles) << "could not write" << path << ":" << *error;
    return written;
}

bool replaceThroughScratch(const QString &scratch, const QString &target, const QByteArray &data, QString *error)
{
    const bool written = platform::replaceThroughScratch(scratch, target, data, error);
    qCInfo(platform::lcFiles) << (written ? "wrote" : "could not write") << target << "through" << scratch;
    return written;
}

}  // namespace wordlist
