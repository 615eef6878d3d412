// mirovela: the window program.
#include "platform/command_line.h"
#include "platform/instance_lock.h"
#include "platform/runtime_folder.h"
#include "app/app_flow.h"
#include "app/program_identity.h"
#include "window_parts/font_config_ahead.h"
#include "window_parts/interface_start.h"
#include "window_parts/window_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

const char *kProgram = "mirovela";

// The window system's own options, which QApplication takes out of the
// arguments: with one of them the options are read again after it starts.
bool isWindowSystemOption(const QString &name)
{
    static const QStringList names = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                      "qwindowicon", "qwindowtitle", "reverse", "session", "display", "geometry",
                                      "style", "stylesheet", "widgetcount", "nograb", "dograb", "title", "visual"};
    return names.contains(name);
}

// The options' answer that needs no window: help, the version, or a usage
// error (exit status 2). No value when the window program is to start.
std::optional<int> answerWithoutWindow(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help = platform::helpOption();
    const QCommandLineOption version = platform::versionOption();
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), isWindowSystemOption))
            return std::nullopt;
        std::fprintf(stderr, "%s: %s\n%s\n", kProgram, qPrintable(parser.errorText()),
                     qPrintable(platform::translateEarly(
                                    "mirovela", QT_TRANSLATE_NOOP("mirovela", "詳しくは '%1 --help' を見てください。"))
                                    .arg(QLatin1String(kProgram))));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(platform::helpText(parser, QLatin1String(kProgram))), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", kProgram, MIROVELA_VERSION);
        return 0;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s: %s\n", kProgram,
                     qPrintable(platform::translateEarly(
                         "mirovela", QT_TRANSLATE_NOOP("mirovela", "FOLDER は一つだけ指定できます"))));
        return 2;
    }
    return std::nullopt;
}

// Whether the window system has a screen to start on: a display named in
// the environment or on the command line, or a platform chosen on purpose
// (offscreen, vnc...).
bool canReachAScreen(const QStringList &arguments)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    for (const QString &argument : arguments) {
        const QString option = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        if (option == QLatin1String("-display") || option == QLatin1String("-platform")
            || option.startsWith(QLatin1String("-platform=")) || option.startsWith(QLatin1String("-display=")))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(platform::translateEarly(
        "mirovela", QT_TRANSLATE_NOOP("mirovela", "ミロベラ Miro-VELA: 英単語ワークシートを印刷する")));
    parser.addOptions({platform::helpOption(), platform::versionOption()});
    // Qt's own options are words after one dash (-platform, -display,
    // -style): read letter by letter, they would be a usage error.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 platform::translateEarly("mirovela",
                                                          QT_TRANSLATE_NOOP("mirovela", "このフォルダーを開く (既定: 前回選んだフォルダー)")),
                                 QStringLiteral("[FOLDER]"));
    // Read before the window system starts: --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> answer = answerWithoutWindow(parser, arguments))
        return *answer;

    // Without a screen Qt's window system would abort the program; one line
    // says what to do instead.
    if (!canReachAScreen(arguments)) {
        std::fprintf(stderr, "%s: %s\n", kProgram,
                     qPrintable(platform::translateEarly(
                         "mirovela", QT_TRANSLATE_NOOP("mirovela", "ウィンドウを表示する画面がありません（DISPLAY も WAYLAND_DISPLAY もありません）。"
                                                                   "デスクトップから起動してください。PDF を作るには mirovela-print を使ってください。"))));
        return 1;
    }

    platform::provideRuntimeFolder();
    const window_parts::FontConfigAhead fontsAhead;
    QApplication app(argc, argv);
    app::setProgramIdentity();
    // The main window's close ends the program; the way back from the
    // editor closes it without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);
    if (const std::optional<int> answer = answerWithoutWindow(parser, QApplication::arguments()))
        return *answer;

    // Japanese, or English for an English locale or when chosen in the
    // window's menu; Qt's own buttons follow the same choice.
    QTranslator qtJapanese;
    window_parts::startInterface(qtJapanese);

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
