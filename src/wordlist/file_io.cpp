#include "wordlist/file_io.h"
#include "platform/system_reason.h"

#include "platform/atomic_write.h"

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
    if (file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("Files", "ファイルを読み込めません: %1\n(%2)").arg(path, platform::localizedReason(file.errorString()));
        return false;
    }
    return true;
}

bool replaceFile(const QString &path, const QByteArray &data, QString *error, InPlace inPlace)
{
    platform::AtomicWriteOptions options;
    options.inPlaceWhenFolderIsReadOnly = inPlace == InPlace::WhenFolderIsReadOnly;
    return platform::writeFileAtomically(path, data, error, options);
}

bool replaceThroughScratch(const QString &scratch, const QString &target, const QByteArray &data, QString *error)
{
    return platform::replaceThroughScratch(scratch, target, data, error);
}

}  // namespace wordlist
