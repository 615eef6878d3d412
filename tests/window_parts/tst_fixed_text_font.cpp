// A fixed label's font goes without fallback faces only when its own face
// holds every letter: a letter it lacks must still be drawn from another
// face, never as an empty box.
#include "window_parts/fixed_text_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QtTest>

class TestFixedTextFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fallbackOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("alone");

        QTest::newRow("Latin name in a serif") << "Liberation Serif" << true << "Miro-VELA" << true;
        QTest::newRow("kana title in Mincho") << "IPAPMincho" << false << "ミロベラ" << true;
        QTest::newRow("kana in a Latin serif") << "Liberation Serif" << false << "英単語ワークシート" << false;
        QTest::newRow("one kana among Latin") << "Liberation Serif" << false << "Version 1・2" << false;
        QTest::newRow("letter beyond 16 bits, held") << "IPAPMincho" << false << "𠮟る" << true;
        QTest::newRow("letter beyond 16 bits, not held") << "IPAPMincho" << false << "𠮷田" << false;
        QTest::newRow("no text") << "Liberation Serif" << false << "" << true;
    }

    void fallbackOnlyWhereNeeded()
    {
        QFETCH(QString, family);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        QFETCH(bool, alone);
        if (!QFontDatabase::families().contains(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));

        QFont font(family, 16);
        font.setItalic(italic);
        font.setStyleStrategy(QFont::PreferAntialias);
        const QFont chosen = window_parts::fontForFixedText(font, text);
        QCOMPARE(bool(chosen.styleStrategy() & QFont::NoFontMerging), alone);
        // Nothing else about the font is changed.
        QCOMPARE(chosen.family(), font.family());
        QCOMPARE(chosen.italic(), italic);
        QCOMPARE(chosen.pointSizeF(), font.pointSizeF());
        QVERIFY(chosen.styleStrategy() & QFont::PreferAntialias);
        // Every letter the machine can draw at all is drawn in the font given.
        const QFontMetrics chosenMetrics(chosen), anyFace(font);
        for (const uint letter : text.toUcs4()) {
            if (anyFace.inFontUcs4(letter))
                QVERIFY2(chosenMetrics.inFontUcs4(letter), qPrintable(QString::number(letter, 16)));
        }
    }
};

QTEST_MAIN(TestFixedTextFont)
#include "tst_fixed_text_font.moc"
