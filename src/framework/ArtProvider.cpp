#include "framework/ArtProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QImage renderArt(const QString &path, QSize pixels, const QColor &currentColor)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An item that has no size yet asks too.
    if (!pixels.isEmpty()) {
        QSvgRenderer renderer(file.readAll().replace("currentColor", currentColor.name().toLatin1()));
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

QImage ArtProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = renderArt(id.section(u'/', 1), requestedSize * m_unitScale, QColor(u'#' + id.section(u'/', 0, 0)));
    *size = image.size();
    return image;
}
