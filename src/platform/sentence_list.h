#pragma once

#include "platform/interface_language.h"

#include <QLocale>
#include <QStringList>

namespace platform {

// Items named inside a sentence, joined as the interface's language joins
// them: 「③、④、⑤」 in Japanese, "③, ④ and ⑤" in English. The locale is the
// interface's, not the machine's: a Japanese teacher on an English desktop
// still reads Japanese punctuation, and the other way round.
inline QString listInSentence(const QStringList &items)
{
    const QLocale locale = currentInterfaceLanguage() == InterfaceLanguage::English
                               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                               : QLocale(QLocale::Japanese, QLocale::Japan);
    return locale.createSeparatedList(items);
}

}  // namespace platform
