// The main window's half sheets two to a sheet (２枚どり) and its page
// images (画像で保存).
#include "shell/main_window.h"

#include "job/page_image_files.h"
#include "printing/image_surface.h"
#include "printing/two_up.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_services.h"
#include "ui_main_window.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

using namespace printing;

TwoUp MainWindow::twoUp() const
{
    // The tick is read at each call, so a tick left on after switching to a paper with no double
    // (twoUpSheetPaper empty) still gives Off.
    return ui->twoUpCheck->isChecked() && twoUpSheetPaper(paper()) ? TwoUp::SamePage : TwoUp::Off;
}

void MainWindow::updateTwoUpOffer()
{
    const bool offered = twoUpSheetPaper(paper()).has_value();
    // A disabled box keeps its tick; twoUp() passes it over through the same paper check.
    ui->twoUpCheck->setEnabled(offered);
    ui->twoUpCheck->setToolTip(offered ? tr("半分の大きさの用紙を２枚、倍の大きさの用紙（A5 は A4、B6 は B5、B5 は B4、A4 は A3）に"
                                            "横向きに並べて印刷します。")
                                       : tr("２枚どりは用紙のサイズが A5、B6、B5、A4 のときに使えます。"));
}

void MainWindow::savePageImages()
{
    // False when the folder has no working copy or the teacher declines a list with problems; the
    // teacher has been told or asked already, so nothing more is said here.
    if (!mayPrintFolder())
        return;
    const std::optional<QString> chosen = m_services.askImageFolder(this, window_parts::pdfFolderFor(folder()));
    if (!chosen)
        return;
    // With no loaded file the images are named from "mirovela"; "unit3.txt" gives "unit3".
    const QString base = m_loadedFile.isEmpty() ? QStringLiteral("mirovela") : QFileInfo(m_loadedFile).completeBaseName();
    tellStaffFit();
    QString error;
    QList<job::PageImage> images;
    // A render failure is caught as its reason, so it and a write failure end in the one warning
    // below.
    try {
        images = job::pageImages(m_print, job::workingCopySource(folder()), *this, base, kDefaultImageDpi,
                                  m_services.messages());
    } catch (const PrintFailure &failure) {
        error = failure.reason();
    }
    // Skipped once rendering has failed, so no partial set is written.
    if (error.isEmpty())
        job::writePageImages(*chosen, images, &error);
    if (!error.isEmpty()) {
        m_services.messages().inform(tr("画像を保存できませんでした。\n%1").arg(error), platform::programTitle(),
                                     platform::MessagePort::Icon::Warning);
        return;
    }
    const QString where = QDir::toNativeSeparators(*chosen);
    // One image is named alone; three images are counted as 3 and named by their first and last
    // file names.
    const QString text = images.size() == 1
                             ? tr("画像（%1）を次のフォルダーに保存しました：\n%2").arg(images.first().fileName, where)
                             : tr("%1 枚の画像（%2〜%3）を次のフォルダーに保存しました：\n%4")
                                   .arg(images.size())
                                   .arg(images.first().fileName, images.last().fileName, where);
    m_services.messages().inform(text, platform::programTitle(), platform::MessagePort::Icon::Information);
}

}  // namespace shell
