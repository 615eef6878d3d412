#include "platform/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

InstanceLock::InstanceLock(QString path) : m_path(std::move(path)) {}

QString InstanceLock::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("mirovela-%1.lock").arg(::getuid()));
}

bool InstanceLock::acquire()
{
    if (held())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // No age makes a lock stale: only a lock whose process is gone is.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

}  // namespace platform
