/*
 * Reads a word list or working copy whole into memory, refusing anything that is not a regular
 * file or is larger than `limit` bytes. The path is opened without blocking, and the descriptor
 * then goes to a QFile that closes it from there on. fstat on that same descriptor checks the
 * file's kind and size, and a read of one byte more than the limit catches a file that grew since
 * the check. Each failure fills *error with a translated message naming the path and the reason,
 * built by the helpers in the anonymous namespace.
 */
#include "wordlist/reading.h"
#include "platform/system_reason.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wordlist {

namespace {
// What a file that is not a regular file is, in the teacher's words.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Files", "名前付きパイプ (FIFO)");
    // Character and block devices are named by one word.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Files", "デバイス");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Files", "ソケット");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Files", "フォルダー");
    return QCoreApplication::translate("Files", "特殊なファイル");
}

QString notARegularFile(const QString &path, mode_t mode)
{
    return QCoreApplication::translate("Files", "ワードリストとして読めないファイルです: %1\n(%2です。読み込めるのは普通のファイルだけです)")
        .arg(path, kindOf(mode));
}

// The size is whatever the caller saw: st_size from fstat, or the bytes actually read, which for a
// file that grew is limit + 1 (1048577 under the default limit).
QString tooBig(const QString &path, qint64 size, qint64 limit)
{
    return QCoreApplication::translate("Files", "ワードリストとしては大きすぎるファイルです: %1\n(%2 バイト以上あります。読み込めるのは %3 バイトまでです)")
        .arg(path)
        .arg(size)
        .arg(limit);
}
}  // namespace

bool readWordListFile(const QString &path, QByteArray *data, QString *error, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK makes opening a FIFO with no writer return at once; O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal; O_CLOEXEC keeps the descriptor out of child
    // processes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved first, because the stat below may overwrite it.
        const int openError = errno;
        // A socket cannot be opened at all: say what it is rather than why.
        struct stat info{};
        // When the path exists but is not a regular file, the kind is reported; a regular file
        // that could not be opened, or a path stat cannot reach, reports the open's own errno.
        if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            *error = notARegularFile(path, info.st_mode);
        else
            *error = QCoreApplication::translate("Files", "ファイルを開けません: %1\n(%2)").arg(path, platform::systemReason(openError));
        return false;
    }
    QFile file;
    // Once this open succeeds, AutoCloseHandle makes the QFile close fd on every later return;
    // until then, the descriptor is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QCoreApplication::translate("Files", "ファイルを開けません: %1\n(%2)").arg(path, platform::localizedReason(file.errorString()));
        return false;
    }
    struct stat info{};
    // fstat on the descriptor, not the path, so the checks apply to the file actually opened even
    // if the path was swapped in between.
    if (::fstat(fd, &info) != 0) {
        *error = QCoreApplication::translate("Files", "ファイルを読み込めません: %1\n(%2)").arg(path, platform::systemReason(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = notARegularFile(path, info.st_mode);
        return false;
    }
    // A file of exactly `limit` bytes passes.
    if (info.st_size > limit) {
        *error = tooBig(path, info.st_size, limit);
        return false;
    }
    // One byte more than allowed tells a file that grew after fstat.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("Files", "ファイルを読み込めません: %1\n(%2)").arg(path, platform::localizedReason(file.errorString()));
        return false;
    }
    if (bytes.size() > limit) {
        *error = tooBig(path, bytes.size(), limit);
        return false;
    }
    *data = std::move(bytes);
    qCInfo(platform::lcFiles) << "read" << path << data->size() << "bytes";
    return true;
}

}  // namespace wordlist
