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
    // Takes its usual size where the screen has room for it, title bar and
    // frame included (a netbook's screen is 600 pixels high), centred over
    // `over` (or the screen) and kept inside the screen's free area.
    void placeOver(const QWidget* over);
    // The same within a free area `room`, centred over `around`.
    void placeWithin(const QRect& room, const QRect& around);
    QTextBrowser* browser() const { return m_browser; }

private:
    void updateTitle();

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_contents = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};
