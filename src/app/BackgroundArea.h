#pragma once

#include <QColor>
#include <QImage>
#include <QMdiArea>
#include <QSize>
#include <QThreadPool>

// The child-window area with the program's picture behind the child windows.
class BackgroundArea : public QMdiArea {
public:
    explicit BackgroundArea(QWidget* parent);
    // The render under way finishes before the area goes.
    ~BackgroundArea() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr QColor kGround{0x3e, 0x6e, 0x3a};

    // The picture covers the whole area, cut at the edges rather than
    // stretched; it is drawn once per size, not at every repaint.
    static QImage picture(const QSize& pixels, qreal ratio);
    // Draws the picture for a size on a thread of its own; the area shows it
    // when it is done, unless the area has changed size since.
    void render(const QSize& pixels, qreal ratio);

    QImage m_picture;
    QSize m_rendering;
    QThreadPool m_render;
};
