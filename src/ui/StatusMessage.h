#pragma once

#include <QLabel>

class QStatusBar;

// A panel of the status bar that shows the bar's passing message (where a
// printout went) beside the other panels instead of over them. The message is
// shortened in its middle to the panel's width (whole in its tool tip), and
// the panel is hidden while there is no message.
class StatusMessagePanel : public QLabel {
public:
    explicit StatusMessagePanel(QStatusBar* bar);

    QString message() const { return m_message; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setMessage(const QString& message);
    void fit();

    QString m_message;
};
