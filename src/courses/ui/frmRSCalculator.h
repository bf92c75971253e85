#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The rating and slope calculator: estimates the course rating and slope of
// unrated tees from the nearest rated tees of the same course, by the yardage
// bands of UnratedTees. While the course entry window is open, Accept copies
// the estimate into that window's overall rating and slope boxes.
class frmRSCalculator : public QDialog {
    Q_OBJECT
public:
    explicit frmRSCalculator(QWidget* parent = nullptr);

    // Shows the calculator modally (Tools menu, the course entry window's
    // Calculate button); it is destroyed when it closes.
    static void Open();

    // The gender option of that index (0 "Men", 1 "Women"); both are named optGender.
    QRadioButton* optGender(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildRatedTees(int& labelIndex);
    QGroupBox* buildUnratedTees(int& labelIndex);
    QGroupBox* buildGender();
    void buildButtons();
    void layOut(QGroupBox* rated, QGroupBox* unrated, QGroupBox* gender);
    void connectHandlers();
    int captionWidth() const;

    void enableCalculate();
    void calculate();
    void acceptEstimate();
    void clear();
    void clearGender();
    // What showing the dialog starts from: no estimate, no yardages, no gender.
    void reset();
    void warn(const QString& text);

    QLabel* m_lblRatings;
    QLabel* m_lblUnratedYards;
    QButtonGroup* m_gender;
    QRadioButton* m_male;
    QRadioButton* m_female;
    QLineEdit* m_txtRatedYards;
    QLineEdit* m_txtRating;
    QLineEdit* m_txtSlope;
    QLineEdit* m_txtUnratedYards;
    QLabel* m_lblRating;
    QLabel* m_lblSlope;
    QPushButton* m_cmdCalculate;
    QPushButton* m_cmdAccept;
    QPushButton* m_cmdClear;
    QPushButton* m_cmdCancel;
};
