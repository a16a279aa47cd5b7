// effect-render: single effect frames and a contact sheet of all styles (see RenderCommand.h).
#include "RenderCommand.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    // A command-line tool: no display is needed, only Qt's picture formats and text drawing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) are no business of this
    // tool's callers, who read its one-line messages; real failures still get through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
    });
    // Qt would take options such as --style for itself; it sees the program name only.
    const std::vector<std::string> args(argv + 1, argv + argc);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return RunEffectRender(args, std::cout, std::cerr);
}
