// mirovela: the window program.
#include "platform/instance_lock.h"
#include "platform/interface_language.h"
#include "platform/runtime_folder.h"
#include "printing/fonts.h"
#include "app/app_flow.h"
#include "app/program_identity.h"
#include "window_parts/window_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    platform::provideRuntimeFolder();
    QApplication app(argc, argv);
    app::setProgramIdentity();
    // The main window's close ends the program; the way back from the
    // editor closes it without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ミロベラ Miro-VELA: English-vocabulary worksheets"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("open on this folder (default: the last folder chosen)"),
                                 QStringLiteral("[FOLDER]"));
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "mirovela: give at most one FOLDER\n");
        return 2;
    }

    // Japanese, or English for an English locale or when chosen in the
    // window's menu; Qt's own buttons follow the same choice.
    platform::installInterfaceLanguage(window_parts::DesktopServices::startLanguage());
    printing::registerFontSubstitutions();

    window_parts::DesktopServices services;
    platform::InstanceLock lock;
    app::AppFlow flow(services, lock);
    if (!parser.positionalArguments().isEmpty()) {
        const QFileInfo folder(parser.positionalArguments().first());
        if (!folder.isDir()) {
            std::fprintf(stderr, "mirovela: %s is not a folder\n", qPrintable(folder.filePath()));
            return 2;
        }
        flow.setStartFolder(folder.absoluteFilePath());
    }
    flow.start();
    return app.exec();
}
