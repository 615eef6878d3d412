#include "platform/atomic_write.h"
#include "platform/system_reason.h"

#include "platform/replacement_batch.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor on every path out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and tells whether the close went well.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool fail(QString *error, const QByteArray &path, const QString &reason)
{
    *error = QCoreApplication::translate("Files", "ファイルを書き込めません: %1\n(%2)").arg(QFile::decodeName(path), reason);
    return false;
}

// With a file-size limit in force the kernel would kill the program in the
// middle of the write; ignored, the write fails with EFBIG and is reported.
void ignoreFileSizeSignal()
{
    struct sigaction current = {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// Writes every byte or says why not: a write may stop short on a full disk or
// at a file-size limit, and only the next one reports the error.
bool writeEveryByte(int fd, const QByteArray &data, int *err)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0) {
            *err = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool readBack(int fd, qint64 size, QByteArray *bytes, int *err)
{
    bytes->resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes->data() + done, size_t(size - done), off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0) {
            *err = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// The file a path names after following symbolic links at its end; a dangling
// link names the file it would point to.
bool followLinks(QByteArray path, QByteArray *resolved, int *err)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) {
                *err = errno;
                return false;
            }
            *resolved = path;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *resolved = path;
            return true;
        }
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0) {
            *err = errno;
            return false;
        }
        if (n >= target.size()) {
            *err = ENAMETOOLONG;
            return false;
        }
        target.truncate(n);
        if (!target.startsWith('/'))
            target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = target;
    }
    *err = ELOOP;
    return false;
}

void splitPath(const QByteArray &path, QByteArray *folder, QByteArray *name)
{
    const int slash = path.lastIndexOf('/');
    *folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    *name = path.mid(slash + 1);
}

const QLatin1String kTemporaryMark(".mirovela-");

// ".NAME.mirovela-PID-XXXXXX": hidden, of this program, and naming the process
// that made it, so that a later run can tell a stale one from a live one.
QByteArray temporaryName(const QByteArray &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, 'x');
    for (char &c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    // A file name holds 255 bytes; a long target name is cut to leave room.
    return '.' + name.left(200) + QByteArray(kTemporaryMark.data()) + QByteArray::number(::getpid()) + '-' + suffix;
}

const QRegularExpression &temporaryPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.mirovela-(\\d{1,10})-[A-Za-z0-9]{6}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

bool syncFolder(const QByteArray &folder, int *err)
{
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        *err = errno;
        return false;
    }
    return true;
}

void removeStaleTemporariesOnce(const QByteArray &folder)
{
    static std::mutex mutex;
    static QSet<QByteArray> done;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (done.contains(folder))
            return;
        done.insert(folder);
    }
    removeStaleTemporaries(QFile::decodeName(folder));
}

// Where no temporary can be made beside the file: written over itself, the
// new bytes first and the length last, so a list that does not grow never
// meets a full disk.
bool writeInPlace(int dir, const QByteArray &name, const QByteArray &path, const QByteArray &data, QString *error)
{
    Descriptor file(::openat(dir, name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    int err = 0;
    if (file.get() < 0)
        return fail(error, path, systemReason(errno));
    if (!writeEveryByte(file.get(), data, &err))
        return fail(error, path, systemReason(err));
    if (::ftruncate(file.get(), off_t(data.size())) != 0 || ::fsync(file.get()) != 0 || !file.close())
        return fail(error, path, systemReason(errno));
    return true;
}

}  // namespace

bool isAtomicWriteTemporary(const QString &fileName)
{
    return temporaryPattern().match(fileName).hasMatch();
}

int removeStaleTemporaries(const QString &folder)
{
    Descriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return 0;
    DIR *listing = ::fdopendir(::dup(dir.get()));
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.' || !std::strstr(entry->d_name, ".mirovela-"))
            continue;
        const auto match = temporaryPattern().match(QFile::decodeName(entry->d_name));
        if (!match.hasMatch())
            continue;
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        // A process that still exists (ours, or another user's: EPERM) may be
        // writing it right now.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st;
        if (::fstatat(dir.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && ::unlinkat(dir.get(), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error, const AtomicWriteOptions &options)
{
    ignoreFileSizeSignal();
    const QByteArray asked = QFile::encodeName(path);
    if (asked.isEmpty())
        return fail(error, asked, systemReason(ENOENT));
    QByteArray target;
    int err = 0;
    if (!followLinks(asked, &target, &err))
        return fail(error, asked, systemReason(err));
    QByteArray folder, name;
    splitPath(target, &folder, &name);
    if (name.isEmpty() || name == "." || name == "..")
        return fail(error, asked, systemReason(EISDIR));

    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return fail(error, asked, systemReason(errno));
    removeStaleTemporariesOnce(folder);

    struct stat old;
    const bool exists = ::fstatat(dir.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, asked, systemReason(errno));
    if (exists && S_ISDIR(old.st_mode))
        return fail(error, asked, systemReason(EISDIR));
    if (exists && !S_ISREG(old.st_mode))
        return fail(error, asked, QCoreApplication::translate("Files", "通常のファイルではありません"));
    // Never wider than the file will end up, not even for a moment.
    const mode_t createMode = exists ? (old.st_mode & 0777) : 0666;

    Descriptor temporary;
    QByteArray temporaryFile;  // its name in the folder while it has one
    bool unnamed = false;
    if (options.unnamedTemporary) {
        temporary.reset(::openat(dir.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, createMode));
        unnamed = temporary.get() >= 0;
        err = errno;
    }
    if (!unnamed && (!options.unnamedTemporary || err == EOPNOTSUPP || err == EISDIR || err == EINVAL)) {
        for (int attempt = 0; attempt < 100 && temporary.get() < 0; ++attempt) {
            temporaryFile = temporaryName(name);
            temporary.reset(::openat(dir.get(), temporaryFile.constData(),
                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode));
            err = errno;
            if (temporary.get() < 0 && err != EEXIST)
                break;
        }
        if (temporary.get() < 0)
            temporaryFile.clear();
    }
    if (temporary.get() < 0) {
        if (options.inPlaceWhenFolderIsReadOnly && err == EACCES && exists
            && ::faccessat(dir.get(), name.constData(), W_OK, AT_EACCESS) == 0)
            return writeInPlace(dir.get(), name, asked, data, error);
        return fail(error, asked, QCoreApplication::translate("Files", "一時ファイルを作れません: %1").arg(systemReason(err)));
    }

    // Any failure from here on: the named temporary goes, an unnamed one goes
    // with its descriptor, the target was never touched.
    auto abandon = [&](const QString &reason) {
        if (!temporaryFile.isEmpty())
            ::unlinkat(dir.get(), temporaryFile.constData(), 0);
        return fail(error, asked, reason);
    };
    if (exists) {
        // Root replacing someone else's file gives it back to them; anyone else
        // may not, and the file is then theirs, which is all they could make.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int given = ::fchown(temporary.get(), old.st_uid, old.st_gid);
        }
        if (::fchmod(temporary.get(), old.st_mode & 07777) != 0)
            return abandon(systemReason(errno));
    }
    if (!writeEveryByte(temporary.get(), data, &err))
        return abandon(systemReason(err));
    if (::fsync(temporary.get()) != 0)
        return abandon(systemReason(errno));
    struct stat written;
    if (::fstat(temporary.get(), &written) != 0)
        return abandon(systemReason(errno));
    if (written.st_size != data.size())
        return abandon(QCoreApplication::translate("Files", "%1 バイトのうち %2 バイトしか書き込めませんでした").arg(data.size()).arg(written.st_size));
    if (options.check) {
        QByteArray back;
        if (!readBack(temporary.get(), written.st_size, &back, &err))
            return abandon(systemReason(err));
        const QString wrong = options.check(back);
        if (!wrong.isEmpty())
            return abandon(wrong);
    }

    if (unnamed) {
        // linkat through /proc needs no privilege (AT_EMPTY_PATH would); the
        // name it gets is one that a later run recognises if this one dies
        // before the rename.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(temporary.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporaryFile = temporaryName(name);
            if (::linkat(AT_FDCWD, self.constData(), dir.get(), temporaryFile.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            err = errno;
            temporaryFile.clear();
            if (err != EEXIST)
                break;
        }
        if (temporaryFile.isEmpty()) {
            if (err == ENOENT) {  // no /proc: the bytes are still here to write the other way
                AtomicWriteOptions named = options;
                named.unnamedTemporary = false;
                return writeFileAtomically(path, data, error, named);
            }
            return abandon(systemReason(err));
        }
    }
    if (!temporary.close())
        return abandon(systemReason(errno));
    // In a batch the rename waits for every other file of the batch.
    if (ReplacementBatch *batch = ReplacementBatch::current()) {
        batch->hold(folder, temporaryFile, name, path);
        return true;
    }
    if (::renameat(dir.get(), temporaryFile.constData(), dir.get(), name.constData()) != 0)
        return abandon(systemReason(errno));
    temporaryFile.clear();
    if (::fsync(dir.get()) != 0)
        return fail(error, asked, QCoreApplication::translate("Files", "置き換えたファイルのフォルダーを同期できません: %1").arg(systemReason(errno)));
    return true;
}

bool replaceThroughScratch(const QString &scratchPath, const QString &targetPath, const QByteArray &data,
                           QString *error)
{
    ignoreFileSizeSignal();
    const QByteArray scratch = QFile::encodeName(scratchPath);
    const QByteArray target = QFile::encodeName(targetPath);
    int err = 0;
    auto abandon = [&](const QString &reason) {
        ::unlink(scratch.constData());
        return fail(error, scratch, reason);
    };

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // A fresh file, so that it gets the mode asked for.
    if (::unlink(scratch.constData()) != 0 && errno != ENOENT)
        return fail(error, scratch, systemReason(errno));
    Descriptor file(::open(scratch.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           exists ? (old.st_mode & 0777) : 0666));
    if (file.get() < 0)
        return fail(error, scratch, systemReason(errno));
    if (exists && ::fchmod(file.get(), old.st_mode & 07777) != 0)
        return abandon(systemReason(errno));
    if (!writeEveryByte(file.get(), data, &err))
        return abandon(systemReason(err));
    struct stat written;
    if (::fsync(file.get()) != 0 || ::fstat(file.get(), &written) != 0)
        return abandon(systemReason(errno));
    if (written.st_size != data.size())
        return abandon(QCoreApplication::translate("Files", "%1 バイトのうち %2 バイトしか書き込めませんでした").arg(data.size()).arg(written.st_size));
    if (!file.close())
        return abandon(systemReason(errno));
    if (::rename(scratch.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(scratch.constData());
        return fail(error, target, systemReason(err));
    }
    QByteArray folder, name;
    splitPath(target, &folder, &name);
    if (!syncFolder(folder, &err))
        return fail(error, target, QCoreApplication::translate("Files", "置き換えたファイルのフォルダーを同期できません: %1").arg(systemReason(err)));
    return true;
}

}  // namespace platform
