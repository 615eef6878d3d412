// What mirovela-print loads: a PDF or page images need QtGui alone (no Qt
// widgets, print support, CUPS or the printer module, as the dynamic
// loader's own log shows), and only the faces they draw with (no model font
// unless a model is drawn). -P loads the printer module when it is asked
// for; printing through it is tst_print_cups's.
#include "common/run_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;

namespace {

const QString kList = QStringLiteral(MIROVELA_EXAMPLES "/animals.dat");

// The libraries the dynamic loader opened for the run (LD_DEBUG=files, which
// names every object it loads, dlopen()ed ones too), and the font files
// opened (through the shim).
struct Loads
{
    Run run;
    QStringList libraries;
    QStringList fonts;
};

Loads printLoading(const QString &folder, const QStringList &args)
{
    const QString debugLog = QDir(folder).filePath("ld");
    const QString fontLog = QDir(folder).filePath("fonts");
    for (const QString &old : QDir(folder).entryList({ "ld*", "fonts" }))
        QFile::remove(QDir(folder).filePath(old));
    const QByteArray debugBase = debugLog.toLocal8Bit(), fontFile = fontLog.toLocal8Bit();
    Loads loads;
    // Through the environment the program is started with (run() passes
    // this process's on), and for that run only.
    const QList<std::pair<const char *, QByteArray>> settings { { "LD_DEBUG", "files" },
        { "LD_DEBUG_OUTPUT", debugBase }, // ld.<pid>
        { "LD_PRELOAD", FONT_OPEN_SHIM }, { "MIROVELA_FONT_LOG", fontFile } };
    for (const auto &[name, value] : settings)
        qputenv(name, value);
    loads.run = run(QStringLiteral(MIROVELA_PRINT_EXE), args, folder);
    for (const auto &[name, value] : settings)
        qunsetenv(name);
    for (const QString &name : QDir(folder).entryList({ "ld.*" })) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // "file=libQt6Gui.so.6 [0];  needed by ..."
        for (const QByteArray &line : file.readAll().split('\n'))
            if (const int at = line.indexOf("file="); at >= 0)
                loads.libraries.append(QString::fromLocal8Bit(line.mid(at + 5, line.indexOf(' ', at) - at - 5)));
    }
    QFile fonts(fontLog);
    if (fonts.open(QIODevice::ReadOnly))
        loads.fonts = QString::fromLocal8Bit(fonts.readAll()).split('\n', Qt::SkipEmptyParts);
    return loads;
}

bool anyContains(const QStringList &list, const QString &part)
{
    return std::any_of(list.begin(), list.end(), [&](const QString &item) { return item.contains(part); });
}

} // namespace

class TestPrintLoads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pdfAndImagesNeedQtGuiAlone_data();
    void pdfAndImagesNeedQtGuiAlone();
    void printerModuleLoadedForPrinterOnly();

private:
    QTemporaryDir m_dir;
};

void TestPrintLoads::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath("images")));
}

void TestPrintLoads::pdfAndImagesNeedQtGuiAlone_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("modelDrawn");
    QTest::newRow("PDF, sheet 1 and answers") << QStringList { "--answers", "page", "-o", "out.pdf", kList } << false;
    QTest::newRow("PDF, sheet 2, two up")
        << QStringList { "--sheet", "2", "--paper", "A5", "--two-up", "-o", "out.pdf", kList } << false;
    QTest::newRow("PNG") << QStringList { "--practice-sheet", "--png", "images", "--dpi", "72", kList } << false;
    QTest::newRow("PDF, sheet 3") << QStringList { "--sheet", "3", "-o", "out.pdf", kList } << true;
}

void TestPrintLoads::pdfAndImagesNeedQtGuiAlone()
{
    QFETCH(QStringList, args);
    QFETCH(bool, modelDrawn);
    const Loads loads = printLoading(m_dir.path(), args);
    QVERIFY2(loads.run.exitCode == 0, qPrintable(loads.run.err));
    // The logs were read: the program's own libraries are in them, and the
    // print font's face.
    QVERIFY2(anyContains(loads.libraries, "libQt6Gui.so"), qPrintable(loads.libraries.join(" ")));
    QVERIFY2(!loads.fonts.isEmpty(), "no font file opened");
    for (const char *unused : { "libQt6Widgets.so", "libQt6PrintSupport.so", "libcups.so", "mirovela/printer.so" })
        QVERIFY2(!anyContains(loads.libraries, unused), qPrintable(QString("%1 loaded").arg(unused)));
    QCOMPARE(anyContains(loads.fonts, "Andika"), modelDrawn);
}

void TestPrintLoads::printerModuleLoadedForPrinterOnly()
{
    const Loads loads = printLoading(m_dir.path(), { "-P", "no-such-queue-here", kList });
    QCOMPARE(loads.run.exitCode, 1);
    // The module answered: the printer is missing, not the module.
    QVERIFY2(
        loads.run.err.contains("no-such-queue-here という名前のプリンターはありません"), qPrintable(loads.run.err));
    QVERIFY2(anyContains(loads.libraries, "mirovela/printer.so"), qPrintable(loads.libraries.join(' ')));
    QVERIFY(anyContains(loads.libraries, "libQt6PrintSupport.so"));
}

QTEST_GUILESS_MAIN(TestPrintLoads)
#include "tst_print_loads.moc"
