#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The course handicap calculator: the current golfer's handicap index times a
// slope rating divided by 113. It writes nothing.
class frmHdcpCalculator : public QDialog {
    Q_OBJECT
public:
    explicit frmHdcpCalculator(QWidget* parent = nullptr);

    // Shows the calculator modally (Tools menu); it is destroyed when it closes.
    static void Open();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void calculate();
    void warn(const QString& text);

    QLabel* m_lblInstructions;
    QLineEdit* m_txtSlope;
    QLabel* m_lblHandicap;
    QPushButton* m_cmdCalculate;
    QPushButton* m_cmdCancel;
};
