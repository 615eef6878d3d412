/*
 * Keeps one open batch per thread in openBatch, each batch remembering the one it hid in m_outer,
 * so an inner batch receives writes until it is destroyed. hold() collects synced temporaries,
 * commit() renames them in the order held, removes any temporaries left over, then syncs each
 * touched folder once. The destructor discards whatever is still held, so a batch never committed
 * leaves every target untouched.
 */
#include "platform/replacement_batch.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// thread_local: a batch open on one thread is not seen by writes on another.
thread_local ReplacementBatch *openBatch = nullptr;

QByteArray inFolder(const QByteArray &folder, const QByteArray &name)
{
    // Avoids a double slash: "/tmp/" and "a" give "/tmp/a", as do "/tmp" and "a".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString systemReason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

bool syncFolder(const QByteArray &folder, int *err)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        *err = errno;
        return false;
    }
    // errno is read before close() can change it; it only matters when fsync failed.
    const bool synced = ::fsync(dir) == 0;
    *err = errno;
    ::close(dir);
    return synced;
}

}  // namespace

// Pushes this batch; the destructor pops it, so batches on a thread must end in reverse order of
// creation.
ReplacementBatch::ReplacementBatch() : m_outer(openBatch)
{
    openBatch = this;
}

ReplacementBatch::~ReplacementBatch()
{
    // Temporaries are removed before the outer batch becomes current again.
    discard();
    openBatch = m_outer;
}

ReplacementBatch *ReplacementBatch::current()
{
    return openBatch;
}

QStringList ReplacementBatch::waiting() const
{
    QStringList paths;
    for (const Waiting &file : m_waiting)
        paths.append(file.path);
    return paths;
}

void ReplacementBatch::hold(const QByteArray &folder, const QByteArray &temporary, const QByteArray &name,
                            const QString &path)
{
    for (Waiting &file : m_waiting) {
        // Same target again: the earlier temporary is unlinked and the new one takes its place,
        // keeping the earlier position in the rename order.
        if (file.folder == folder && file.name == name) {
            ::unlink(inFolder(file.folder, file.temporary).constData());
            file = {folder, temporary, name, path};
            return;
        }
    }
    m_waiting.push_back({folder, temporary, name, path});
}

void ReplacementBatch::discard()
{
    for (const Waiting &file : m_waiting)
        ::unlink(inFolder(file.folder, file.temporary).constData());
    m_waiting.clear();
}

bool ReplacementBatch::commit(QStringList *replaced, QString *error)
{
    replaced->clear();
    std::vector<QByteArray> folders;
    int err = 0;
    bool renamed = true;
    // Stops at the first failed rename; earlier renames are not undone.
    for (const Waiting &file : m_waiting) {
        if (::rename(inFolder(file.folder, file.temporary).constData(), inFolder(file.folder, file.name).constData())
            != 0) {
            err = errno;
            *error = QCoreApplication::translate("platform::ReplacementBatch", "ファイルを書き込めません: %1\n(%2)")
                         .arg(file.path, systemReason(err));
            renamed = false;
            break;
        }
        replaced->append(file.path);
        // Each folder is kept once, so it is synced once however many files it holds.
        if (std::find(folders.begin(), folders.end(), file.folder) == folders.end())
            folders.push_back(file.folder);
    }
    // What is not renamed by now stays as it was: its temporary goes.
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + replaced->size());
    discard();
    // Only a synced folder keeps the new name after a power cut.
    for (const QByteArray &folder : folders) {
        // Every folder is still synced after a failure, but *error keeps the first failure, a
        // rename's before any sync's.
        if (!syncFolder(folder, &err) && renamed) {
            *error = QCoreApplication::translate("platform::ReplacementBatch",
                                                 "置き換えたファイルのフォルダーを同期できません: %1\n(%2)")
                         .arg(QFile::decodeName(folder), systemReason(err));
            renamed = false;
        }
    }
    // True only when every rename and every folder sync succeeded.
    return renamed;
}

}  // namespace platform
