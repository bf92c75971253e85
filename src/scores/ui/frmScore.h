#pragma once

#include "data/basDatabase.h"
#include "handicap/HandicapEngine.h"
#include "scores/ScoreForm.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreValidation.h"
#include "ui/Windows.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

// The score entry window: the current golfer records a new round or edits a
// recorded one, with optional hole-by-hole details and round statistics. A
// child window of the main window, not modal.
class frmScore : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmScore";
    static constexpr int kHoles = ScoreValidation::kHoles;

    explicit frmScore(QWidget* parent = nullptr);

    // The window for a new round (the open one when it holds a new round) or
    // for an edited round (always a fresh one), so no boxes of another round
    // are ever saved. Null when the open window holds typing and the golfer
    // keeps it (it is then in front).
    static frmScore* ForNewScore();
    static frmScore* ForEditScore();

    void NewScore();
    void EditScore(const QString& course, const QString& tees, const QDate& date, qint32 scoreIndex);

    void activate() override;

    // What the checks and the save read: edit mode the labels, new mode the inputs.
    QString CourseName() const;
    QString ScoreDate() const;
    QString Tees() const;
    bool editMode() const { return m_bEdit; }

    // What a save needs from outside the window: the question of the golfer's
    // gender (when the index needs it) and the score log's order at the moment
    // of the save, so the rows the save reads serve the log as they are.
    using LogSort = std::function<ScoreLogQuery::Sort()>;
    void setSaveNeeds(HandicapEngine::GenderQuestion askGender, LogSort logSort);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    QGridLayout* buildChoices();
    QVBoxLayout* buildTypeColumn();
    QVBoxLayout* buildFinish();
    void connectForm();
    QGroupBox* buildGrid();
    QGroupBox* buildNine(bool front);
    QGroupBox* buildStatistics();
    void setUpTabOrder();
    void connectGrid();

    // Fills the boxes with a recorded round.
    void showRound(const ScoreForm::EditForm& form);
    void focusFirstControl();
    void cboCourses_Click();
    void cboTees_Click();
    void cboHoles_Click();
    void SetupHoles(const QString& holes);
    void EnableScoreDetails(bool on);
    // Shows a fairway box only on holes of the tees that are not par 3.
    void SetFairwayBoxes();
    void ClearScoreDetails();
    void clearNine(bool front);
    void UpdateSaveButton();

    void txtScore_Change(int index);
    void txtOutIn_Change();
    void txtTotal_Change();
    void txtPutts_Change(int index);
    void statisticsRule(QLineEdit* changed);
    void holeLostFocus(int index, bool putts);
    void showHoleFailure(const ScoreValidation::Failure& failure);

    void cmdCalendar_Click();
    void Calendar1_Click(const QDate& date);

    void cmdSave_Click();
    // The checks of the save on what the boxes hold; false when the save stops
    // (message shown or a question cancelled). An accepted sum question
    // rewrites its box and `e` alike.
    bool ValidateScore(ScoreValidation::Entry& e);
    void focusFor(const ScoreValidation::Failure& failure);
    // Everything the boxes hold, read once.
    ScoreValidation::Entry entry() const;
    int nineSum(bool front) const;
    bool frontUsable() const;
    bool backUsable() const;
    void unload();
    // The shared connection; a DbError when there is none.
    static const basDatabase::Connection& connection();

    HandicapEngine::GenderQuestion m_askGender;
    LogSort m_logSort;
    bool m_bEdit = false;
    bool m_unloaded = false;
    bool m_checking = false;
    // The statistics of a recorded round are being shown as stored.
    bool m_showingStored = false;
    qint32 m_ScoreIndex = 0;
    QDate m_editDate;
    QString m_editCourse;
    QString m_editTees;
    // The hole rows of the chosen tees: par per hole (none: no row), and how many rows there are.
    std::array<std::optional<int>, kHoles> m_pars{};
    int m_holeRows = 0;

    QLineEdit* m_txtDate = nullptr;
    QToolButton* m_cmdCalendar = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_lblDate = nullptr;
    QComboBox* m_cboCourses = nullptr;
    QLabel* m_lblCourse = nullptr;
    QComboBox* m_cboTees = nullptr;
    QLabel* m_lblTees = nullptr;
    QComboBox* m_cboHoles = nullptr;
    QLabel* m_lblHoles = nullptr;
    QCheckBox* m_chkExclude = nullptr;
    QGroupBox* m_fraType = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    std::array<QRadioButton*, 3> m_optType{};

    QGroupBox* m_fraScoreDetails = nullptr;
    QGroupBox* m_fraFrontNine = nullptr;
    QGroupBox* m_fraBackNine = nullptr;
    std::array<QLineEdit*, kHoles> m_txtScore{};
    std::array<QLineEdit*, kHoles> m_txtPutts{};
    std::array<QCheckBox*, kHoles> m_chkFairway{};
    std::array<QLabel*, kHoles> m_lblHoleCaption{};
    std::array<QLabel*, 6> m_lblDetailsCaption{};
    QLineEdit* m_txtOut = nullptr;
    QLineEdit* m_txtIn = nullptr;
    QLineEdit* m_txtTotal = nullptr;
    QLabel* m_lblOutCaption = nullptr;
    QLabel* m_lblInCaption = nullptr;
    QLabel* m_lblTotalCaption = nullptr;
    QLabel* m_lblOutPutts = nullptr;
    QLabel* m_lblInPutts = nullptr;
    QLabel* m_lblTotalPutts = nullptr;

    QLineEdit* m_txtPenalties = nullptr;
    QLineEdit* m_txtLostBalls = nullptr;
    QLineEdit* m_txtTotalBunkers = nullptr;
    QLineEdit* m_txtAttemptedSaves = nullptr;
    QLineEdit* m_txtSandSaves = nullptr;
    QLabel* m_lblTotalScoreCaption = nullptr;
    QLineEdit* m_txtTotalScore = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
