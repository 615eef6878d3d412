#include "window_parts/qt_japanese.h"

#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace window_parts {

namespace {

// Texts of Qt's dialogs that Qt's Japanese translation leaves in English.
class QtJapaneseGaps : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        static const QHash<QByteArray, QString> gaps{
            // The print dialog's choice of pages by number ("1-3, 5").
            {QByteArrayLiteral("QPrintSettingsOutput\x1fPages"), QStringLiteral("ページ指定")},
            // Its two-sided printing, a list since Qt 6.4.
            {QByteArrayLiteral("QPrintSettingsOutput\x1f" "Double Sided Printing"), QStringLiteral("両面印刷")},
            {QByteArrayLiteral("QPrintSettingsOutput\x1fOff"), QStringLiteral("しない")},
            {QByteArrayLiteral("QPrintSettingsOutput\x1fLong side binding"), QStringLiteral("長辺綴じ")},
            {QByteArrayLiteral("QPrintSettingsOutput\x1fShort side binding"), QStringLiteral("短辺綴じ")},
        };
        return gaps.value(QByteArray(context) + '\x1f' + sourceText);
    }
};

}  // namespace

bool installQtJapanese(QTranslator &translator)
{
    if (!platform::installQtJapaneseTexts(translator))
        return false;
    // Looked up before Qt's own, and only for the texts it knows.
    static QtJapaneseGaps gaps;
    QCoreApplication::installTranslator(&gaps);
    return true;
}

}  // namespace window_parts
