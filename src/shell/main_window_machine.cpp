// The main window's choices for the staff-room printing machine: bold
// handwriting lines (太い罫線), how the trace sheet's models are inked
// (手本の濃さと形), and the machine test page (印刷機の試し刷り).
#include "job/test_page_job.h"
#include "shell/main_window.h"
#include "ui_main_window.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_services.h"
#include "wordlist/paths.h"

#include <QActionGroup>
#include <QMenu>

namespace shell {

using namespace printing;
using window_parts::MachineLook;

namespace {

// One choice of the models' menu: a grey step, or a black style.
struct ModelChoice
{
    QString caption;
    const char *objectName;
    ModelStyle style;
    int grey;
};

} // namespace

void MainWindow::setUpMachineMenus(QMenu *staffMenu, QMenu *modelFontMenu)
{
    m_machineLook = m_services.rememberedMachineLook();

    QAction *bold = staffMenu->addAction(tr("太い罫線(&B)"));
    bold->setObjectName(QStringLiteral("boldLinesAction"));
    bold->setCheckable(true);
    bold->setChecked(m_machineLook.lines == LineWeight::Bold);
    bold->setToolTip(tr("印刷機で刷っても消えないように、罫線と枠を太く、点線を短い破線にします。"));
    connect(bold, &QAction::toggled, this, [this](bool on) {
        m_machineLook.lines = on ? LineWeight::Bold : LineWeight::Fine;
        m_services.rememberMachineLook(m_machineLook);
    });

    auto *models = new QMenu(tr("手本の濃さと形(&L)"), this);
    models->setObjectName(QStringLiteral("modelLookMenu"));
    auto *group = new QActionGroup(models);
    const char *greyNames[] = { "lightGreyModelAction", "normalGreyModelAction", "darkGreyModelAction" };
    QList<ModelChoice> choices;
    for (int i = 0; i < 3; ++i) {
        const window_parts::GreyStep &step = window_parts::kGreySteps[i];
        choices.append({ tr("灰色・%1").arg(QCoreApplication::translate("MainWindow", step.caption)), greyNames[i],
            ModelStyle::Grey, step.luminance });
    }
    choices.append({ tr("中抜きの字（印刷機向き）"), "outlineModelAction", ModelStyle::Outline, kDefaultModelGrey });
    choices.append({ tr("点線の字（印刷機向き）"), "dotsModelAction", ModelStyle::Dots, kDefaultModelGrey });
    bool anyChecked = false;
    for (const ModelChoice &choice : choices) {
        if (&choice == &choices.at(3)) // the black styles after the greys
            models->addSeparator();
        QAction *action = models->addAction(choice.caption);
        action->setObjectName(QLatin1String(choice.objectName));
        action->setCheckable(true);
        const bool chosen = choice.style == m_machineLook.model
            && (choice.style != ModelStyle::Grey || choice.grey == m_machineLook.grey);
        action->setChecked(chosen);
        anyChecked = anyChecked || chosen;
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] {
            m_machineLook.model = choice.style;
            if (choice.style == ModelStyle::Grey)
                m_machineLook.grey = choice.grey;
            m_services.rememberMachineLook(m_machineLook);
        });
    }
    // A grey kept from elsewhere (mirovela-print's --model-grey is not kept)
    // that is no step shows as the nearest step's place: ふつう.
    if (!anyChecked)
        group->actions().at(1)->setChecked(true);
    if (modelFontMenu)
        ui->fileMenu->insertMenu(modelFontMenu->menuAction(), models);

    QAction *testPage = new QAction(tr("印刷機の試し刷り(&D)..."), this);
    testPage->setObjectName(QStringLiteral("testPageAction"));
    connect(testPage, &QAction::triggered, this, &MainWindow::printTestPage);
    ui->fileMenu->insertAction(ui->printFormsAction, testPage);
}

void MainWindow::printTestPage()
{
    const QString pdf
        = wordlist::JoinDir(window_parts::pdfFolderFor(folder()), QStringLiteral("mirovela-test-page.pdf"));
    const std::unique_ptr<job::PrintTarget> target = m_services.printTarget(this, pdf);
    QString failure;
    job::printTestPage(*this, *target, m_services.messages(), &failure);
}

} // namespace shell
