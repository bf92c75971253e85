#pragma once

#include "app/MainWindow.h"
#include "scores/ScoreLogModel.h"

#include <QObject>

// What the golfer's run of the program holds between commands, handed at
// start-up to the views, the menus' state, the refresh and the commands: the
// main window they work on (which records the current view, shown as its View
// menu's marks) and the score log's rows and filter. It lives as long as the main
// window; once it is gone, those handed it find none.
class Session : public QObject {
    Q_OBJECT
public:
    Session(MainWindow& window, QObject* parent) : QObject(parent), m_window(window) {}

    MainWindow& window() const { return m_window; }
    // The score log's rows and filter, for the whole run (emptied when no golfer is current).
    ScoreLogModel& scoreLog() { return m_scoreLog; }

private:
    MainWindow& m_window;
    ScoreLogModel m_scoreLog;
};

// The main window of a session handed in; null once the session is gone.
inline MainWindow* windowOf(const Session* session)
{
    return session ? &session->window() : nullptr;
}
