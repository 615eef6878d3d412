/*
 * Picks the Japanese or English interface from the environment or a code, keeps the choice for the
 * whole process, and installs the built-in English translation when it is chosen. translateEarly
 * serves texts needed before the application object exists.
 */
#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

namespace {

InterfaceLanguage g_current = InterfaceLanguage::Japanese;

// "en_GB.UTF-8" → "en"; "ja" → "ja"; "C.UTF-8" → "c".
QString languagePart(const QString &locale)
{
    // Cuts off the encoding and the modifier first, then the territory, whether it is joined by
    // "_" or "-".
    QString part = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    part = part.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return part.trimmed().toLower();
}

// Only "en" and "ja" are recognised; any other language leaves *result untouched and returns
// false.
bool decides(const QString &language, InterfaceLanguage *result)
{
    if (language == QLatin1String("en")) {
        *result = InterfaceLanguage::English;
        return true;
    }
    if (language == QLatin1String("ja")) {
        *result = InterfaceLanguage::Japanese;
        return true;
    }
    return false;
}

}  // namespace

InterfaceLanguage languageFromEnvironment()
{
    InterfaceLanguage result = InterfaceLanguage::Japanese;
    // LANGUAGE is a list of preferences; the first one we have texts for wins.
    const QStringList wanted = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : wanted) {
        if (decides(languagePart(entry), &result))
            return result;
    }
    // The first of these that is set decides, even when its language is neither: "fr_FR" or "C"
    // then gives Japanese.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) {
            decides(languagePart(locale), &result);
            return result;
        }
    }
    return result;
}

QString languageCode(InterfaceLanguage language)
{
    return language == InterfaceLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

bool languageFromCode(const QString &code, InterfaceLanguage *language)
{
    return decides(code.trimmed().toLower(), language);
}

void installInterfaceLanguage(InterfaceLanguage language)
{
    // Kept between calls so that a switch of language removes and frees the previous English
    // translator first.
    static QTranslator *english = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    g_current = language;
    // Our texts are written in Japanese; English comes from the translation
    // built into the program. Qt's own texts are English; both programs add
    // Qt's Japanese for a Japanese interface (platform::installQtJapaneseTexts).
    if (language == InterfaceLanguage::English) {
        english = new QTranslator(app);
        // When the resource does not load, the translator is kept but not installed, and texts
        // stay in Japanese.
        if (english->load(QStringLiteral(":/i18n/mirovela_en.qm")))
            QCoreApplication::installTranslator(english);
    }
}

InterfaceLanguage currentInterfaceLanguage()
{
    return g_current;
}

QString translateEarly(const char *context, const char *source)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    // Built on the first call only; later calls reuse it, so a later change of the environment is
    // not seen.
    static QTranslator *early = [] {
        auto *translator = new QTranslator;
        if (languageFromEnvironment() != InterfaceLanguage::English
            || !translator->load(QStringLiteral(":/i18n/mirovela_en.qm"))) {
            delete translator;
            return static_cast<QTranslator *>(nullptr);
        }
        return translator;
    }();
    const QString text = early ? early->translate(context, source) : QString();
    // A text missing from the translation comes back empty, so the Japanese source is shown
    // instead.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace platform
