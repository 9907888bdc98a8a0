// The wizard's pictures and help book, compiled into the program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/qt/HostPicture.h"
#include "host/qt/QtDesktop.h"
#include "tests/qt/QtEnvironment.h"

namespace belvo {
namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 DPI
const QString kBook = QStringLiteral(":/belvo/help");
const QUrl kContents(QStringLiteral("qrc:/belvo/help/index.html"));

// ---- Pictures ------------------------------------------------------------------------------

// Each picture with the size, in twips, of the image control that shows it stretched at the
// wizard window's design size (the icon: the usual small icon).
struct PictureCase {
    const char* name;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c) { return out << c.name; }

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

// Drawn at least as large as shown at the design size, so that nothing is blurred there, and in
// the proportions of its control, so that stretching distorts nothing. The stand-in for a
// missing picture has neither.
TEST_P(PictureTest, LoadsInTheProportionsOfItsControl) {
    const PictureCase c = GetParam();
    const QPixmap picture = HostPicture(c.name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), c.width / kTwipsPerPixel);
    EXPECT_GE(picture.height(), c.height / kTwipsPerPixel);
    const double drawn = double(picture.width()) / picture.height();
    const double shown = double(c.width) / c.height;
    EXPECT_NEAR(drawn / shown, 1.0, 0.01) << picture.width() << " x " << picture.height();
}

INSTANTIATE_TEST_SUITE_P(Wizard, PictureTest,
                         ::testing::Values(PictureCase{"belvo/pictures/monitor.svg", 2160, 2610},
                                           PictureCase{"belvo/pictures/desktop.svg", 1680, 1605},
                                           PictureCase{"belvo/pictures/form.svg", 855, 375},
                                           PictureCase{"belvo/pictures/splash.svg", 6810, 3525},
                                           PictureCase{"belvo/pictures/icon.svg", 480, 480}));

// The screen picture box (225, 555, 1710 x 1590 in the window) lies on the monitor picture
// (0, 240, 2160 x 2610): the monitor's glass must be exactly under it, with the bezel round it.
TEST(MonitorPicture, GlassLiesUnderTheScreenPictureBox) {
    const QImage monitor = HostPicture("belvo/pictures/monitor.svg").toImage();
    ASSERT_FALSE(monitor.isNull());
    const QRectF glass(225, 555 - 240, 1710, 1590);
    const auto at = [&](double x, double y) {
        return monitor.pixelColor(int(x * monitor.width() / 2160),
                                  int(y * monitor.height() / 2610));
    };
    const auto bluish = [](const QColor& c) {
        return c.alpha() == 255 && c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
    };
    constexpr double kIn = 45;   // twips inside the glass's edge
    constexpr double kOut = 60;  // twips outside it, on the bezel
    const std::vector<QPointF> inside = {
        glass.topLeft() + QPointF(kIn, kIn), glass.topRight() + QPointF(-kIn, kIn),
        glass.bottomLeft() + QPointF(kIn, -kIn), glass.bottomRight() + QPointF(-kIn, -kIn)};
    const std::vector<QPointF> outside = {glass.topLeft() + QPointF(glass.width() / 2, -kOut),
                                          glass.bottomLeft() + QPointF(glass.width() / 2, kOut),
                                          glass.topLeft() + QPointF(-kOut, glass.height() / 2),
                                          glass.topRight() + QPointF(kOut, glass.height() / 2)};
    for (const QPointF& p : inside)
        EXPECT_TRUE(bluish(at(p.x(), p.y()))) << "glass at " << p.x() << ", " << p.y();
    for (const QPointF& p : outside) {
        const QColor c = at(p.x(), p.y());
        EXPECT_EQ(c.alpha(), 255) << "bezel at " << p.x() << ", " << p.y();
        EXPECT_FALSE(bluish(c)) << "bezel at " << p.x() << ", " << p.y();
    }
}

// ---- Help book -----------------------------------------------------------------------------

// A page as the help window reads it: its title, the anchors it defines and the links it holds.
struct Page {
    QString title;
    QSet<QString> anchors;
    std::vector<QString> links;
};

Page ReadPage(QTextBrowser& browser, const QUrl& url) {
    browser.setSource(url);
    Page page;
    page.title = browser.documentTitle();
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) page.anchors.insert(name);
            if (!format.anchorHref().isEmpty()) page.links.push_back(format.anchorHref());
        }
    return page;
}

// Every page of the book, by its URL.
std::map<QString, Page> ReadBook() {
    QTextBrowser browser;
    std::map<QString, Page> book;
    for (const QString& name : QDir(kBook).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QUrl url(QStringLiteral("qrc") + kBook + QLatin1Char('/') + name);
        book.emplace(url.toString(), ReadPage(browser, url));
    }
    return book;
}

TEST(HelpBook, HasAContentsPageAPagePerPanelAndOneOnTheClass) {
    const std::map<QString, Page> book = ReadBook();
    std::vector<QString> wanted = {QStringLiteral("index.html"), QStringLiteral("class.html")};
    for (int panel = 0; panel <= 10; ++panel)
        wanted.push_back(QStringLiteral("panel%1.html").arg(panel));
    for (const QString& name : wanted) {
        const auto page = book.find(QStringLiteral("qrc") + kBook + QLatin1Char('/') + name);
        ASSERT_NE(page, book.end()) << name.toStdString();
        EXPECT_FALSE(page->second.title.isEmpty()) << name.toStdString();
        EXPECT_FALSE(page->second.links.empty()) << name.toStdString();
    }
}

// No link leads out of the book or to a page or anchor that is not in it, and every page can be
// reached from the contents page.
TEST(HelpBook, EveryLinkResolvesToAnEmbeddedPage) {
    const std::map<QString, Page> book = ReadBook();
    ASSERT_TRUE(book.contains(kContents.toString()));
    for (const auto& [from, page] : book)
        for (const QString& link : page.links) {
            const QUrl target = QUrl(from).resolved(QUrl(link));
            const QUrl file = target.adjusted(QUrl::RemoveFragment);
            const auto found = book.find(file.toString());
            ASSERT_NE(found, book.end()) << from.toStdString() << " -> " << link.toStdString();
            if (target.hasFragment()) {
                EXPECT_TRUE(found->second.anchors.contains(target.fragment()))
                    << from.toStdString() << " -> " << link.toStdString();
            }
        }
    QSet<QString> fromContents;
    for (const QString& link : book.at(kContents.toString()).links)
        fromContents.insert(
            kContents.resolved(QUrl(link)).adjusted(QUrl::RemoveFragment).toString());
    for (const auto& [url, page] : book) {
        if (url == kContents.toString()) continue;
        EXPECT_TRUE(fromContents.contains(url)) << url.toStdString();
    }
}

// ---- The help window -----------------------------------------------------------------------

QTextBrowser* ShownHelp() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isVisible())
            return browser;
    return nullptr;
}

// Nothing on disk: the program's own help opens at its contents, whatever the case of the name,
// also after the reader followed a link, and a file put on disk later still wins, as a help file
// always has; gone again, the book comes back.
TEST(HelpWindow, OpensTheEmbeddedBookUnlessAFileIsOnDisk) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QtDesktop desktop("Belvo Wizard");

    desktop.ShowHelp("BELVO.HLP", 3);
    QTextBrowser* help = ShownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->source(), kContents);
    const QString contents = help->toPlainText();
    EXPECT_FALSE(contents.isEmpty());

    help->setSource(kContents.resolved(QUrl(QStringLiteral("panel3.html"))));
    EXPECT_NE(help->toPlainText(), contents);
    desktop.ShowHelp("Belvo.hlp", 3);
    EXPECT_EQ(help->source(), kContents);
    EXPECT_EQ(help->toPlainText(), contents);

    QFile file(folder.filePath(QStringLiteral("belvo.hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Help from disk");
    file.close();
    desktop.ShowHelp("Belvo.hlp", 3);
    EXPECT_EQ(help->toPlainText(), QStringLiteral("Help from disk"));
    ASSERT_TRUE(file.remove());
    desktop.ShowHelp("Belvo.hlp", 3);
    EXPECT_EQ(help->toPlainText(), contents);

    QDir::setCurrent(before);
}

// The longest member name on the class page once made its table wider than the window.
TEST(HelpWindow, NoPageNeedsASidewaysScrollBar) {
    QtDesktop desktop("Belvo Wizard");
    desktop.ShowHelp("Belvo.hlp", 3);
    QTextBrowser* help = ShownHelp();
    ASSERT_NE(help, nullptr);
    for (const auto& [url, page] : ReadBook()) {
        help->setSource(QUrl(url));
        EXPECT_LE(help->document()->size().width(), help->viewport()->width()) << url.toStdString();
    }
}

}  // namespace
}  // namespace belvo
