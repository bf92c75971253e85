#pragma once

#include "data/Upgrade.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The window without caption that shows the database upgrade at work.
class frmProgress : public QWidget, public Upgrade::Progress {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    void setStatus(const QString& text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;

    QLabel* lblStatus() const { return m_status; }
    QProgressBar* pbUpdate() const { return m_bar; }

    // Shows the window centred on the main window (or the screen before the
    // main window is up) and lets it draw.
    void showCentred();

private:
    // The upgrade runs on the one user-interface thread; the window is drawn
    // at its steps only, never taking user input meanwhile.
    void repaintNow();

    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
};
