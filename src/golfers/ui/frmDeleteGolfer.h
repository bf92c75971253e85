#pragma once

#include "ui/Guard.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Removes golfers with all their recorded rounds, one question per golfer.
class frmDeleteGolfer : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteGolfer(QWidget* parent = nullptr);

    // Shows the dialog modally; it is closed (destroyed) when this returns.
    void DeleteGolfer();

    // Deletes the selected golfers, asking about each.
    void cmdOK_Click();
    // Closes the dialog and shows the view hidden before it opened.
    void cmdCancel_Click();

public slots:
    void reject() override;

signals:
    // The current golfer was among those deleted (`change`: one golfer or
    // several): no golfer is current now and the dialog has closed; another
    // golfer must be chosen.
    void currentGolferDeleted(Guard::Committed change);
    // The dialog has closed with the current golfer kept: the view hidden before it comes back.
    void dialogEnded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void lstGolferList_Click();

    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_busy = false;
};
