/*
 * Paints the child-window area over an SVG picture scaled to cover it. paintEvent calls render
 * whenever the stored picture differs from the viewport's device-pixel size; render draws it on
 * the pool's thread and posts it back to the GUI thread, which keeps it only if it matches the
 * last size requested.
 */
#include "app/BackgroundArea.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

BackgroundArea::BackgroundArea(QWidget* parent) : QMdiArea(parent)
{
    // With one thread, renders run one at a time, in the order they were started.
    m_render.setMaxThreadCount(1);
}

BackgroundArea::~BackgroundArea()
{
    m_render.waitForDone();
}

void BackgroundArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = viewport()->size() * ratio;
    if (m_picture.isNull() || m_picture.size() != pixels) {
        // The picture is drawn beside the program's start, not in its way:
        // until it is ready the area shows the picture's ground colour.
        painter.fillRect(event->rect(), kGround);
        render(pixels, ratio);
        return;
    }
    painter.drawImage(event->rect(), m_picture,
                      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

QImage BackgroundArea::picture(const QSize& pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kGround);
    QSvgRenderer svg(QStringLiteral(":/images/background.svg"));
    const QSizeF size = QSizeF(pixels) / ratio;
    if (!svg.isValid() || size.isEmpty())
        return image;
    // The larger scale factor covers both sides: a 100x50 viewBox on a 400x400 area scales by
    // max(4, 8) = 8, so it draws 800x400 at x = -200.
    const QSizeF drawn = svg.viewBoxF().size() *
                         std::max(size.width() / svg.viewBoxF().width(), size.height() / svg.viewBoxF().height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn));
    return image;
}

void BackgroundArea::render(const QSize& pixels, qreal ratio)
{
    // A repaint while that size is already being drawn starts no second render.
    if (m_rendering == pixels)
        return;
    m_rendering = pixels;
    m_render.start([this, pixels, ratio] {
        QImage image = picture(pixels, ratio);
        QMetaObject::invokeMethod(this, [this, image = std::move(image)] {
            if (image.size() != m_rendering)
                return;
            m_picture = image;
            viewport()->update();
        });
    });
}
