#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help window: one page at a time with Contents, Back and Forward.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page file (a full path).
    void showPage(const QString& path);
    QTextBrowser* browser() const { return m_browser; }

private:
    void updateTitle();

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_contents = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};
