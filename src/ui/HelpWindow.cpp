/*
 * A top-level help viewer with Contents, Back and Forward buttons over a QTextBrowser. showPage()
 * points the browser at a local file; the browser's history signals then enable the buttons and
 * its sourceChanged signal sets the title. placeOver() sizes the window to its screen's free area
 * and centres it over a widget's window.
 */
#include "ui/HelpWindow.h"

#include "ui/Help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 620;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Quorvale for Golf Help"));
    resize(kWidth, kHeight);

    auto makeButton = [this](const QString& name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    m_contents = makeButton(QStringLiteral("cmdContents"), QStringLiteral("&Contents"));
    m_back = makeButton(QStringLiteral("cmdBack"), QStringLiteral("&Back"));
    m_forward = makeButton(QStringLiteral("cmdForward"), QStringLiteral("&Forward"));
    // Disabled until the browser's backwardAvailable and forwardAvailable signals report history
    // to move through.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(line);
    layout->addWidget(m_browser, 1);

    // Goes through Help::showContents, so the contents page is found and checked the same way as
    // for F1.
    connect(m_contents, &QToolButton::clicked, this, [this] { Help::showContents(); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
    // Esc puts the help away, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showPage(const QString& path)
{
    // The page's folder becomes the search path, so relative links and images resolve beside it.
    m_browser->setSearchPaths({QFileInfo(path).absolutePath()});
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    updateTitle();
}

void HelpWindow::placeOver(const QWidget* over)
{
    // Without a widget the primary screen is used; with no screen at all the window is left where
    // it is.
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    placeWithin(room, over ? over->window()->frameGeometry() : room);
}

void HelpWindow::placeWithin(const QRect& room, const QRect& around)
{
    // Before the window is first shown the desktop has not framed it yet: room
    // is kept for a title bar and a border.
    QSize frame = frameGeometry().size() - size();
    // Once the window is shown, frame size minus client size is the desktop's border.
    if (frame.isEmpty() || !isVisible()) {
        // Estimate, e.g. frame width 2 gives border 4; font height 16 gives a title bar of at
        // least 32, so the frame is 8×40.
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2;
        const int titleBar =
            std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), fontMetrics().height() * 2);
        frame = QSize(2 * border, titleBar + 2 * border);
    }
    // With that frame, a 1024×600 free area gives min(760, 1016) by min(620, 560), so 760×560.
    const QSize fits(std::min(kWidth, room.width() - frame.width()), std::min(kHeight, room.height() - frame.height()));
    // Never below minimumSizeHint, even when that overflows the room.
    resize(fits.expandedTo(minimumSizeHint()));
    const QSize outer = size() + frame;
    QPoint topLeft = around.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // QRect right() is inclusive, hence the +1. std::max keeps the upper bound at or above
    // room.left() when the window is wider than the room, pinning it to the left edge; the same
    // holds for the top.
    topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    move(topLeft);
}

void HelpWindow::updateTitle()
{
    // documentTitle() is the loaded page's HTML title; empty when it has none.
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Quorvale for Golf Help")
                                   : QStringLiteral("Quorvale for Golf Help - %1").arg(title));
}
