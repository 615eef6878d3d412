#pragma once

#include <QString>

namespace platform {

// Why a file operation failed, in the interface's language: "ディスクに空き
// がありません" rather than glibc's "No space left on device". Reasons we
// have no words for keep the system's text.
QString systemReason(int errorNumber);

// The same for a reason already turned into text by the system or by Qt
// (QFile::errorString()): a known reason is put into the interface's
// language, anything else is returned as it is.
QString localizedReason(const QString &reason);

}  // namespace platform
