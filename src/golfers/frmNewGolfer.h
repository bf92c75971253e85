#pragma once

#include <QDialog>

class QPushButton;

// The golfer dialog: where the current golfer is chosen or added.
class frmNewGolfer : public QDialog {
    Q_OBJECT
public:
    explicit frmNewGolfer(QWidget* parent = nullptr);
    // Shows the dialog modally and makes the chosen golfer current.
    void GetNewGolfer();

private:
    QPushButton* m_cancel = nullptr;
};
