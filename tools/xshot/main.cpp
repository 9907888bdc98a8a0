// belvo-xshot: what an X display shows, as a person would see it.
//
//   belvo-xshot FILE.png                  the whole screen
//   belvo-xshot FILE.png X Y WIDTH HEIGHT a rectangle of the screen, in pixels
//   belvo-xshot --pixel X Y               prints the colour of one pixel as #rrggbb
//
// It reads the display that DISPLAY names (platform xcb). Exit status 2 on a usage error, 1
// when the screen cannot be read or the file cannot be written.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: belvo-xshot FILE.png [X Y WIDTH HEIGHT] | belvo-xshot --pixel X Y\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "belvo-xshot: no screen\n");
        return 1;
    }
    bool ok = true;
    auto number = [&ok](const QString& text) {
        bool good = false;
        const int value = text.toInt(&good);
        ok = ok && good;
        return value;
    };
    if (args.size() == 3 && args[0] == QLatin1String("--pixel")) {
        const int x = number(args[1]);
        const int y = number(args[2]);
        if (!ok) return Usage();
        const QImage pixel = screen->grabWindow(0, x, y, 1, 1).toImage();
        if (pixel.isNull()) return 1;
        std::printf("%s\n", qPrintable(pixel.pixelColor(0, 0).name()));
        return 0;
    }
    if (args.size() != 1 && args.size() != 5) return Usage();
    QPixmap shot;
    if (args.size() == 1) {
        shot = screen->grabWindow(0);
    } else {
        const int x = number(args[1]), y = number(args[2]);
        const int width = number(args[3]), height = number(args[4]);
        if (!ok) return Usage();
        shot = screen->grabWindow(0, x, y, width, height);
    }
    if (shot.isNull() || !shot.save(args[0])) {
        std::fprintf(stderr, "belvo-xshot: cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
