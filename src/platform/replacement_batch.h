#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// Several file replacements made all or nothing, for a run that writes
// many files (mirovela-print's PDFs, one beside each list).
//
// While a batch is open on a thread, writeFileAtomically there stops just
// before its rename: the new file waits in its target's folder as a synced
// temporary (named as writeFileAtomically names them, so that a later run
// removes it should this one be killed) and the old file stays as it was.
// commit() then renames every waiting file over its target, in the order
// written, and syncs their folders. A batch that ends without a commit
// removes every temporary it holds: no target has changed.
class ReplacementBatch
{
public:
    ReplacementBatch();
    ~ReplacementBatch();
    ReplacementBatch(const ReplacementBatch &) = delete;
    ReplacementBatch &operator=(const ReplacementBatch &) = delete;

    // The targets waiting for the commit, as their writes named them.
    QStringList waiting() const;

    // Renames every waiting file over its target and syncs their folders.
    // On a failure returns false with *error naming the file and the reason;
    // *replaced then names the targets that are new (those before the one
    // that failed), every other target is as it was and no temporary is left.
    bool commit(QStringList *replaced, QString *error);

    // The batch writeFileAtomically hands its files to on this thread; null
    // when none is open.
    static ReplacementBatch *current();
    // Takes a synced temporary (folder/temporary) that is to replace
    // folder/name; path is the target as the write named it. A second file for
    // the same target replaces the first one.
    void hold(const QByteArray &folder, const QByteArray &temporary, const QByteArray &name, const QString &path);

private:
    struct Waiting
    {
        QByteArray folder;
        QByteArray temporary;
        QByteArray name;
        QString path;
    };
    void discard();

    std::vector<Waiting> m_waiting;
    ReplacementBatch *m_outer;
};

}  // namespace platform
