#include "platform/text_encoding.h"

#include <QtTest>

using namespace platform;

class TestTextEncoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesCodePage932();
    void lookAlikesBecomeCodePage932Forms_data();
    void lookAlikesBecomeCodePage932Forms();
    void refusesWhatShiftJisCannotHold();
};

void TestTextEncoding::decodesCodePage932()
{
    // ① and ～ are code page 932's own (NEC row 13, 0x8160).
    QCOMPARE(decodeShiftJis("\x89\x70\x8c\xea \x87\x40 \x81\x60\r\n"), QString::fromUtf8("英語 ① ～\r\n"));
}

void TestTextEncoding::lookAlikesBecomeCodePage932Forms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("wave dash") << QString::fromUtf8("1〜3") << QByteArray("1\x81\x60" "3");
    QTest::newRow("minus sign") << QString::fromUtf8("−") << QByteArray("\x81\x7c");
    QTest::newRow("em dash") << QString::fromUtf8("—") << QByteArray("\x81\x5c");
    QTest::newRow("double vertical line") << QString::fromUtf8("‖") << QByteArray("\x81\x61");
    QTest::newRow("cent, pound, not") << QString::fromUtf8("¢£¬") << QByteArray("\x81\x91\x81\x92\x81\xca");
}

void TestTextEncoding::lookAlikesBecomeCodePage932Forms()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, encoded);
    const EncodeResult result = encodeShiftJis(toCodePage932Forms(typed));
    QVERIFY(result.ok);
    QCOMPARE(result.bytes, encoded);
    QCOMPARE(decodeShiftJis(result.bytes), toCodePage932Forms(typed));
}

void TestTextEncoding::refusesWhatShiftJisCannotHold()
{
    const EncodeResult result = encodeShiftJis(QString::fromUtf8("apple\r\nりんご\r\n😀 smile"));
    QVERIFY(!result.ok);
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(result.badCharacter, QString::fromUtf8("😀"));
    QCOMPARE(result.badLine, 3);
}

QTEST_APPLESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
