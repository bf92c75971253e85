#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The Print Scorecard dialog: prints the card of a chosen course and tees,
// or a blank generic card. Modeless, beside the main window.
class frmPrintScorecard : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintScorecard(QWidget* parent = nullptr);

    // Prepares the dialog for a course and tees (either may be empty) and shows it.
    bool PrintScorecard(const QString& course, const QString& tees);

    static QString instructionsText();

    // Cancel, Esc and the close box unload the dialog.
    void reject() override;

private:
    void optSelectedCourse_Click();
    void optGenericCourse_Click();
    void dbcboCourses_Change();
    void growToNames();
    void applyPrintRule();
    void cmdPrint_Click();
    // Prints the chosen card; false when nothing was printed.
    bool printChosen();

    QRadioButton* m_optSelectedCourse = nullptr;
    QRadioButton* m_optGenericCourse = nullptr;
    QLabel* m_lblCourse = nullptr;
    QLabel* m_lblTees = nullptr;
    QComboBox* m_dbcboCourses = nullptr;
    QComboBox* m_cboTees = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
