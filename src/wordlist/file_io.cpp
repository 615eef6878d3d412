#include "wordlist/file_io.h"

#include <QFile>
#include <QSaveFile>

namespace wordlist {

bool readWholeFile(const QString &path, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("ファイルを開けません: %1\n(%2)").arg(path, file.errorString());
        return false;
    }
    *data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("ファイルを読み込めません: %1\n(%2)").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeAll(QFileDevice &file, const QByteArray &data, QString *error)
{
    const qint64 start = file.pos();
    if (file.write(data) != data.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    if (file.size() != start + data.size()) {
        *error = QStringLiteral("only %1 of %2 bytes reached the disk").arg(file.size() - start).arg(data.size());
        return false;
    }
    return true;
}

bool replaceFile(const QString &path, const QByteArray &data, QString *error, InPlace inPlace)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == InPlace::WhenFolderIsReadOnly);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("ファイルを書き込めません: %1\n(%2)").arg(path, file.errorString());
        return false;
    }
    QString reason;
    if (!writeAll(file, data, &reason) || !file.commit()) {
        *error = QStringLiteral("ファイルを書き込めません: %1\n(%2)").arg(path, reason.isEmpty() ? file.errorString() : reason);
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace wordlist
