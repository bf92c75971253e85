/*
 * Draws the caption-less window shown while the database is upgraded, and implements
 * Upgrade::Progress so the upgrade can report its status text, its step count and its current
 * step. After each report updates a label or the bar, repaintNow() runs the pending non-input
 * events, so the window redraws on the single UI thread while the upgrade keeps that thread busy.
 * showCentred() sizes and places the window before showing it. setMaximum() needs to come before
 * setValue(), because setValue() clamps to the current maximum.
 */
#include "app/frmProgress.h"

#include "ui/Windows.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's picture: a flag on a green, drawn here so it needs no file.
QPixmap flagPicture()
{
    // The 48-pixel picture is painted back to front: the green ellipse, the dark hole, the pole,
    // then the red triangular flag.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x8d, 0x2f));
    p.drawEllipse(QRectF(4, 34, 40, 12));
    p.setBrush(QColor(0x1e, 0x1e, 0x1e));
    p.drawEllipse(QRectF(21, 38, 6, 3));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    p.drawLine(QPointF(24, 39), QPointF(24, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x21, 0x21));
    QPainterPath flag;
    flag.moveTo(25, 4);
    flag.lineTo(42, 10);
    flag.lineTo(25, 16);
    flag.closeSubpath();
    p.drawPath(flag);
    return pm;
}

} // namespace

frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmProgress"));

    // A caption-less window still needs an edge to stand out from what is behind it.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* picIcon = new QLabel(frame);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(flagPicture());
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* lblTitle = new QLabel(QStringLiteral("New database detected.  Update in progress ..."), frame);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);

    auto* lblDesc = new QLabel(QStringLiteral("Loading Quorvale for Golf"), frame);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));

    m_status = new QLabel(frame);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setMinimumWidth(320);

    m_bar = new QProgressBar(frame);
    m_bar->setObjectName(QStringLiteral("pbUpdate"));
    // The bar starts as 0..1 at 0, an empty bar rather than a busy indicator, until setMaximum()
    // gives the step count.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(lblTitle);
    texts->addWidget(lblDesc);
    texts->addSpacing(6);
    texts->addWidget(m_status);
    texts->addWidget(m_bar);

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);
    row->addWidget(picIcon);
    row->addLayout(texts, 1);

    // What the window's Load handler adds: a blank and the trademark sign.
    lblDesc->setText(lblDesc->text() + QStringLiteral(" \u2122"));
    adjustSize();
}

void frmProgress::showCentred()
{
    adjustSize();
    QWidget* main = Windows::mainWindow();
    // The main window is used only once it is visible; otherwise the window is centred on the
    // primary screen's available area. For example, a 1920x1040 area has its centre at (959, 519),
    // so a 400x150 window is placed at (759, 444). With no primary screen, the window is not
    // moved.
    if (main && main->isVisible()) {
        Windows::centreOnMain(this);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // The window is drawn at once, because the upgrade runs on this thread and the event loop gets
    // no turn meanwhile.
    repaintNow();
}

void frmProgress::setStatus(const QString& text)
{
    m_status->setText(text);
    repaintNow();
}

void frmProgress::setMaximum(int maximum)
{
    // A negative maximum is clamped to 0, and then, like 0, it is turned into the empty 0..1 range
    // below.
    m_bar->setRange(0, std::max(0, maximum));
    // An empty database gives a range of 0..0, which QProgressBar shows as busy;
    // a full empty bar says the truth.
    if (maximum <= 0)
        m_bar->setRange(0, 1);
}

void frmProgress::setValue(int value)
{
    // A value past the maximum shows a full bar: 12 with a maximum of 10 shows 10.
    m_bar->setValue(std::min(value, m_bar->maximum()));
    repaintNow();
}

void frmProgress::repaintNow()
{
    // The static flag, shared by every instance, keeps a report made while events are being
    // processed from starting a nested processEvents().
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    // User input is excluded, so clicks and keys cannot start other work in the middle of the
    // upgrade.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    busy = false;
}
