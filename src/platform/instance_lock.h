#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace platform {

// Tells whether another run of the program is going on for this user: a
// lock file in the user's runtime folder. A lock left by a run that crashed
// names a process that is gone, and is taken over.
class InstanceLock
{
public:
    explicit InstanceLock(QString path = defaultPath());
    // True when this run holds the lock (now or already).
    bool acquire();
    bool held() const { return m_lock && m_lock->isLocked(); }
    QString path() const { return m_path; }

    static QString defaultPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace platform
