// The editor's messages as a teacher sees them, in the program's own
// message box.
#include "editor/word_list_file.h"
#include "platform/qt_message_port.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestEditorMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void messageBoxBreaksOnlyAtTheTextsLineEnds_data();
    void messageBoxBreaksOnlyAtTheTextsLineEnds();
};

void TestEditorMessages::messageBoxBreaksOnlyAtTheTextsLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTemporaryDir dir;
    const editor::SaveOutcome refused = editor::saveWordList(dir.path(), "w.txt", "apple\n한국어");
    QCOMPARE(refused.kind, editor::SaveOutcome::Unencodable);
    QTest::newRow("text Shift_JIS cannot hold") << refused.message;
    QFile big(dir.filePath("a rather long name of a file chosen by mistake.dat"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(3 * 1024 * 1024));
    QTest::newRow("a file too big to be a list") << editor::refusalToEdit(big.fileName());
    QTest::newRow("save failure") << platform::translated(editor::kSaveFailure);
    QTest::newRow("delete failure") << platform::translated(editor::kDeleteFailure);
    QTest::newRow("unsaved text") << platform::translated(editor::kDiscardQuestion);
}

// A message box wraps a line that is wider than it; Japanese may be broken
// between any two characters, even inside a word ("ませ" / "ん。"), so the
// box must be wide enough for every line of the message.
void TestEditorMessages::messageBoxBreaksOnlyAtTheTextsLineEnds()
{
    QFETCH(QString, text);
    platform::QtMessagePort port;
    QString title;
    QStringList tooWide;
    bool seen = false;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        title = box->windowTitle();
        auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        const QFontMetrics metrics(label->font());
        for (const QString &line : text.split('\n'))
            if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                tooWide << QStringLiteral("%1 (%2 px in %3 px)")
                               .arg(line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(label->contentsRect().width());
        box->done(QMessageBox::Ok);
    });
    port.inform(text, platform::programTitle(), platform::MessagePort::Icon::Warning);
    QVERIFY(seen);
    QCOMPARE(title, QString("mirovela"));
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join("; ")));
}

QTEST_MAIN(TestEditorMessages)
#include "tst_editor_messages.moc"
