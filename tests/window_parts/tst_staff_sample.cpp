// The 罫線 dialog's sample: the word set as the trace sheet sets its models
// (in the learner's font, inside the staff's top and bottom lines for every
// ratio), and the style the window remembers, chosen or not.
#include "layouts/model_type.h"
#include "printing/print_options.h"
#include "window_parts/staff_style_dialog.h"
#include "window_parts/staff_style_settings.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace printing;

namespace {

// Rows of the strip [x1, x2) with any ink, neighbours joined: the centres
// of the staff's lines where the sample has nothing else.
QList<double> lineRows(const QImage &image, int x1, int x2)
{
    QList<double> centres;
    int start = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        for (int x = x1; y < image.height() && x < x2; ++x)
            ink = ink || qGray(image.pixel(x, y)) < 200;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            centres.append((start + y - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

}  // namespace

class TestStaffSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sampleStaysInsideItsBands_data();
    void sampleStaysInsideItsBands();
    void rememberedStyleIsChosenOnlyOnceSaved();
};

void TestStaffSample::sampleStaysInsideItsBands_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("bands");
    for (const QString &font : {kAndikaFont, kKleeOneFont})
        for (const QString &bands : {"1:1:1", "5:9:5", "2:5:2", "1:4:1", "3:10:3", "10:4:10"})
            QTest::newRow(qPrintable(font + ", " + bands)) << font << bands;
}

void TestStaffSample::sampleStaysInsideItsBands()
{
    QFETCH(QString, font);
    QFETCH(QString, bands);
    const StaffStyle style = *parseStaffBands(bands);
    window_parts::StaffSample sample;
    sample.setModelFont(font);
    sample.setStaffStyle(style);
    sample.resize(sample.sizeHint());
    const QImage image = sample.grab().toImage();

    // The lines, left of where the word starts.
    const QList<double> lines = lineRows(image, 11, 20);
    QCOMPARE(lines.size(), 4);
    const double pxPerMm = (image.height() - 20) / 30.0;
    const StaffGeometry staff = staffGeometry(style);
    for (int i = 1; i < 4; ++i)
        QVERIFY(qAbs((lines[i] - lines[0]) - staff.lines[size_t(i)] * pxPerMm) < 1.5);

    // The word's ink: what differs from the staff drawn alone.
    sample.setWord(QString());
    const QImage staffAlone = sample.grab().toImage();
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != staffAlone.pixel(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                left = left < 0 ? x : qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY2(top >= 0, "no sample word");
    QVERIFY2(top > lines[0] - 0.5 && bottom < lines[3] + 0.5,
             qPrintable(QString("ink from row %1 to %2, the staff from %3 to %4").arg(top).arg(bottom).arg(lines[0]).arg(lines[3])));
    // Set as the model type of that font on that staff: as wide as its
    // advance says (clipped at the sample's right edge).
    const layouts::ModelType type(font, staff);
    const double advance = type.width(window_parts::kSampleWord) * pxPerMm;
    const double inkWidth = right - left + 1;
    if (left + advance < image.width() - 2)
        QVERIFY2(qAbs(inkWidth - advance) < 0.05 * advance + 2,
                 qPrintable(QString("ink %1 px wide, the model %2 px").arg(inkWidth).arg(advance)));
}

// A style is the teacher's choice once saved; a window that never saved
// one leaves the trace sheet its own bands.
void TestStaffSample::rememberedStyleIsChosenOnlyOnceSaved()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    QVERIFY(!window_parts::staffStyleFromSettings(settings).ratioChosen);
    QCOMPARE(forTraceSheet(window_parts::staffStyleFromSettings(settings)), *parseStaffBands("5:9:5"));
    window_parts::saveStaffStyle(settings, *parseStaffBands("1:1:1"));
    const StaffStyle remembered = window_parts::staffStyleFromSettings(settings);
    QVERIFY(remembered.ratioChosen);
    QCOMPARE(forTraceSheet(remembered), *parseStaffBands("1:1:1"));
}

QTEST_MAIN(TestStaffSample)
#include "tst_staff_sample.moc"
