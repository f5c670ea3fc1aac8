// Entry routine of pelmora: sets up the application object, creates the one window Form1,
// shows it and runs the event loop until the window is closed.
//
// Exceptions raised by the window's handlers (its creation handler included) are caught and
// reported by the window itself, so the loop always goes on. The catch below is the last
// resort for anything that escapes start-up outside those guards.

#include "TForm1.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIcon>
#include <QSize>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

// The program-wide reference to the one window; set as soon as the window exists and
// cleared before it is destroyed, so it never dangles.
TForm1* Form1 = nullptr;

namespace {

// The main icon in every size it was drawn at (see tools/make-icons.py); the window has no
// icon of its own and shows the application's.
QIcon mainIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/icons/pelmora-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

enum class FirstShow { Normal, Maximized, Minimized };

// Reads the start request: a launcher or shortcut may ask for the first window state.
// Qt's own options (-style, -platform, ...) were already taken out by QApplication;
// --help, --help-all and --version print and end the process here, as does an unknown
// option (with exit status 1). Returns nothing, after a message on stderr, when the
// request contradicts itself.
std::optional<FirstShow> parseCommandLine(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Computes one period of a sine wave as a table of integer codes."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption maximized(QStringLiteral("maximized"),
                                       QStringLiteral("Open the window maximised."));
    const QCommandLineOption minimized(
        QStringLiteral("minimized"),
        QStringLiteral("Open the window minimised, without activating it."));
    parser.addOption(maximized);
    parser.addOption(minimized);
    parser.process(app);

    if (parser.isSet(maximized) && parser.isSet(minimized)) {
        std::fputs("pelmora: --maximized and --minimized exclude each other\n", stderr);
        return std::nullopt;
    }
    if (parser.isSet(maximized)) {
        return FirstShow::Maximized;
    }
    if (parser.isSet(minimized)) {
        return FirstShow::Minimized;
    }
    return FirstShow::Normal;
}

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("io.pelmora.Pelmora"));
    // The classic, unthemed look, the same on every desktop. "Windows" is built into
    // Qt Widgets, so it is always there; the check only keeps a broken Qt from crashing us.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    QApplication::setWindowIcon(mainIcon());

    const std::optional<FirstShow> firstShow = parseCommandLine(app);
    if (!firstShow) {
        return 1;
    }

    // The window computes its first table inside its constructor, while still hidden.
    const auto window = std::make_unique<TForm1>();
    Form1 = window.get();
    struct ClearForm1 {
        ~ClearForm1() { Form1 = nullptr; }
    } const clearForm1;

    switch (*firstShow) {
    case FirstShow::Maximized:
        window->showMaximized();
        break;
    case FirstShow::Minimized:
        // As a shortcut set to start minimised asks: on the taskbar, focus left where it is.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->showMinimized();
        break;
    case FirstShow::Normal:
        window->show();
        break;
    }

    // Closing the window ends the loop (quitOnLastWindowClosed); nothing is asked or saved.
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Pelmora: fatal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Pelmora: fatal error: unknown exception\n");
    }
    return 1;
}
