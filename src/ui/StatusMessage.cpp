#include "ui/StatusMessage.h"

#include "ui/PlainText.h"

#include <QStatusBar>

StatusMessagePanel::StatusMessagePanel(QStatusBar* bar) : QLabel(bar)
{
    setTextFormat(Qt::PlainText);
    setContentsMargins(4, 1, 4, 1);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hide();
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) { setMessage(message); });
}

QSize StatusMessagePanel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int frame = 2 * frameWidth();
    return {fontMetrics().horizontalAdvance(m_message) + m.left() + m.right() + frame, QLabel::sizeHint().height()};
}

QSize StatusMessagePanel::minimumSizeHint() const
{
    // The panel gives way to the others: they keep their whole texts.
    return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
}

void StatusMessagePanel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void StatusMessagePanel::setMessage(const QString& message)
{
    m_message = PlainText::shown(message);
    setToolTip(m_message);
    setVisible(!m_message.isEmpty());
    updateGeometry();
    fit();
}

void StatusMessagePanel::fit()
{
    // The file's name stands at the end of the message: the middle gives way first.
    setText(fontMetrics().elidedText(m_message, Qt::ElideMiddle, contentsRect().width()));
}
