/*
 * Looks a name up in Qt's application-wide pixmap cache first, then on disk and among the
 * resources, and draws a small landscape when neither gives a picture.
 */
#include "host/qt/HostPicture.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace belvo {
namespace {

// A landscape on a frame, the usual sign for "a picture goes here".
QPixmap Placeholder() {
    QPixmap picture(64, 48);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0xB8, 0xD4, 0xEE));
    sky.setColorAt(1, QColor(0xF4, 0xF8, 0xFC));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xC0, 0x3C));
    painter.drawEllipse(QPointF(46, 14), 6, 6);
    QPainterPath hills;
    hills.moveTo(0, 48);
    hills.lineTo(18, 22);
    hills.lineTo(30, 36);
    hills.lineTo(40, 28);
    hills.lineTo(64, 48);
    painter.setBrush(QColor(0x5E, 0x8C, 0x5A));
    painter.drawPath(hills);
    painter.setPen(QColor(0x70, 0x78, 0x80));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen on pixel centres, from 0.5 to 63.5 across, so
    // that antialiasing does not smear the frame over two pixels.
    painter.drawRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return picture;
}

}  // namespace

QPixmap HostPicture(const std::string& name) {
    if (name.empty()) return {};
    const QString key = QString::fromStdString(name);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    // The name as given comes first, so a file wins over a resource of the same name. A file that
    // exists but does not load lets the loop go on.
    for (const QString& path : {key, QStringLiteral(":/") + key})
        if (QFileInfo::exists(path) && picture.load(path)) break;
    if (picture.isNull()) picture = Placeholder();
    // The placeholder is cached under the name too.
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace belvo
