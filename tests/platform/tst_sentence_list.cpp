// Items named inside a sentence, joined as the interface's language joins
// them, whatever the machine's locale.
#include "platform/interface_language.h"
#include "platform/sentence_list.h"

#include <QtTest>

class TestSentenceList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every data row and puts Japanese back as the interface language, so an English
    // row cannot leak into the rows or tests after it.
    void cleanup() { platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese); }
    void joinedInTheInterfaceLanguage_data();
    void joinedInTheInterfaceLanguage();
};

void TestSentenceList::joinedInTheInterfaceLanguage_data()
{
    QTest::addColumn<platform::InterfaceLanguage>("language");
    QTest::addColumn<QString>("machineLocale");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("joined");
    using platform::InterfaceLanguage;
    // Circled digits belong to neither language, so between rows only the separators can differ.
    const QStringList three{"③", "④", "⑤"};
    // An empty list must join to an empty string, with no stray separator.
    QTest::newRow("Japanese, none") << InterfaceLanguage::Japanese << "ja_JP" << QStringList{} << QString();
    QTest::newRow("Japanese, one") << InterfaceLanguage::Japanese << "ja_JP" << QStringList{"③"} << "③";
    QTest::newRow("Japanese, two") << InterfaceLanguage::Japanese << "ja_JP" << QStringList{"③", "④"} << "③、④";
    QTest::newRow("Japanese, three") << InterfaceLanguage::Japanese << "ja_JP" << three << "③、④、⑤";
    QTest::newRow("English, one") << InterfaceLanguage::English << "en_GB" << QStringList{"③"} << "③";
    QTest::newRow("English, two") << InterfaceLanguage::English << "en_GB" << QStringList{"③", "④"} << "③ and ④";
    // No comma before "and", as the program's English is written.
    QTest::newRow("English, three") << InterfaceLanguage::English << "en_GB" << three << "③, ④ and ⑤";
    QTest::newRow("English, four") << InterfaceLanguage::English << "en_GB" << QStringList{"Unit 1", "Unit 2", "Unit 3", "Unit 4"}
                                   << "Unit 1, Unit 2, Unit 3 and Unit 4";
    // The interface's language, not the machine's locale.
    QTest::newRow("Japanese on an English desktop") << InterfaceLanguage::Japanese << "en_US" << three << "③、④、⑤";
    // The machine locale is Japanese while the interface is English, and the result must still use
    // ", " and " and ", so listInSentence has to follow the installed interface language rather
    // than QLocale's default.
    QTest::newRow("English on a Japanese desktop") << InterfaceLanguage::English << "ja_JP" << three << "③, ④ and ⑤";
    QTest::newRow("English on an American desktop") << InterfaceLanguage::English << "en_US" << three << "③, ④ and ⑤";
}

void TestSentenceList::joinedInTheInterfaceLanguage()
{
    QFETCH(platform::InterfaceLanguage, language);
    QFETCH(QString, machineLocale);
    QFETCH(QStringList, items);
    QFETCH(QString, joined);
    // The default locale is restored before QCOMPARE, because a failing QCOMPARE returns from the
    // function and would otherwise leave this row's machine locale in place for the rows after it.
    const QLocale before;
    QLocale::setDefault(QLocale(machineLocale));
    platform::installInterfaceLanguage(language);
    const QString got = platform::listInSentence(items);
    QLocale::setDefault(before);
    QCOMPARE(got, joined);
}

QTEST_GUILESS_MAIN(TestSentenceList)
#include "tst_sentence_list.moc"
