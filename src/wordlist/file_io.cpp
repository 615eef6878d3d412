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

bool replaceFile(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("ファイルを書き込めません: %1\n(%2)").arg(path, file.errorString());
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        *error = QStringLiteral("ファイルを書き込めません: %1\n(%2)").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace wordlist
