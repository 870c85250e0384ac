/*
 * Wraps Qt's application object and answers questions about the machine through Qt's static
 * functions. Construction has to come before the other calls, since the screen, the program's
 * folder and the event loop depend on the QGuiApplication made there. `run` then blocks until the
 * loop ends, which `quit` brings about with exit code 0.
 */
#include "platform/Application.h"

#include "platform/net/Url.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace kestrova {

Application::Application(bool headless) {
    // Qt keeps these for as long as it runs. The real arguments are the program's own business.
    static int count = 1;
    static char name[] = "kestrova";
    static char* arguments[] = {name, nullptr};
    // Qt picks its platform while the application object is built, so the variable is set before
    // that.
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setApplicationName("Kestrova");
    _application = std::make_unique<QGuiApplication>(count, arguments);
}

Application::~Application() = default;

int Application::run() {
    return QGuiApplication::exec();
}

std::string Application::applicationFolder() const {
    const QDir beside{QCoreApplication::applicationDirPath()};
    // Without `assets` beside it, a program in /usr/bin gets /usr/share/kestrova.
    return (beside.exists("assets") ? beside.path() : QDir::cleanPath(beside.filePath("../share/kestrova")))
        .toStdString();
}

std::string Application::dataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

Application::Size Application::preferredSize() const {
    constexpr double shareOfScreen = 0.88;
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // Qt gives the size in scaled units; the ratio turns it into real pixels.
    const QSize room = screen.availableSize() * screen.devicePixelRatio();
    const bool phone = QSysInfo::productType() == "android" || QSysInfo::productType() == "ios";
    // A phone is filled. Elsewhere a room of 1920 x 1080 shrinks to 1690 x 950, and the largest
    // 4:3 size within that is 1266 x 950.
    const QSize size = phone ? room : QSize{4, 3}.scaled(room * shareOfScreen, Qt::KeepAspectRatio);
    return {size.width(), size.height()};
}

std::string Application::manufacturer() const {
    const QString system = QSysInfo::productType();
    if (system == "ios")
        return "iOS";
    return system == "android" ? "Android" : QSysInfo::kernelType().toStdString();
}

void Application::openAddress(const std::string& url) {
    if (Url::isWebAddress(url))
        QDesktopServices::openUrl(QUrl{QString::fromStdString(url)});
}

void Application::quit() {
    QCoreApplication::exit(0);
}

} // namespace kestrova
