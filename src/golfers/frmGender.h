#pragma once

#include <QDialog>

// Asks a golfer's gender.
class frmGender : public QDialog {
    Q_OBJECT
public:
    explicit frmGender(QWidget* parent = nullptr);
    // Asks and returns "M" or "F".
    static QString GetGender();
};
