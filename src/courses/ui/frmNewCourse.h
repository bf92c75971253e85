#pragma once

#include "courses/CourseValidation.h"
#include "ui/Windows.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The course entry window: a new course with one set of tees, or the figures
// of stored tees edited. A child window of the main window, not modal.
class frmNewCourse : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    explicit frmNewCourse(QWidget* parent = nullptr);

    // Opens the window in New Course mode.
    void NewCourse();
    // Opens the window in Edit Course mode with the course and tees chosen
    // when given (either may be empty).
    void EditCourse(const QString& course, const QString& tees);

    void activate() override;

    bool editMode() const { return m_editMode; }
    // What the boxes hold, as the checks and the save read it.
    CourseValidation::CourseEntry entry() const;

    // Takes an estimated overall rating and slope into the overall boxes as
    // typed entries (the nines are left alone).
    void takeEstimate(const QString& rating, const QString& slope);

    // The seven tees a new course can have, in their order.
    static const QStringList& designTees();

signals:
    // The course was saved and the window has closed: the view behind it comes back.
    void courseSaved();

private:
    // The form (frmNewCourseForm.cpp).
    void buildForm();
    QHBoxLayout* buildCourseLine();
    // The rating and slope boxes of a nine ("Front", "Back") or of all 18 holes (empty).
    void addRatingLine(QGridLayout* grid, int row, const QString& nine, QLineEdit*& rating, QLineEdit*& slope);
    void buildHoleBoxes(QWidget* frame, int first);
    QGroupBox* buildNine(CourseValidation::Nine nine);
    QHBoxLayout* buildOverallAndButtons();
    void connectHandlers();
    void setUpTabOrder();

    // Fills the tees of the chosen course and loads preferredTees when listed, else its first tees.
    void cboCourses_Click(const QString& preferredTees = QString());
    void cboTees_Click();
    void ClearCourseFields();
    void EnableSave();
    void sumsChanged(int index, bool par);
    void txtHdcp_Change(int index);
    void cmdCalculate_Click();
    void cmdSave_Click();
    // Shows a validation result's message and moves the focus; false when
    // nothing is to be saved.
    bool dispatch(int code);
    // Writes the entries; false (the window stays open) when the database failed.
    bool save(bool withDetails);
    // Closes the window; the chain that is running stops.
    void unload();

    bool m_editMode = false;
    bool m_unloaded = false;

    QLineEdit* m_txtCourse = nullptr;
    QComboBox* m_cboCourses = nullptr;
    QComboBox* m_cboTees = nullptr;
    std::array<QLineEdit*, CourseValidation::kHoles> m_txtPar{};
    std::array<QLineEdit*, CourseValidation::kHoles> m_txtYards{};
    std::array<QLineEdit*, CourseValidation::kHoles> m_txtHdcp{};
    QLabel* m_lblParOut = nullptr;
    QLabel* m_lblYardsOut = nullptr;
    QLabel* m_lblParIn = nullptr;
    QLabel* m_lblYardsIn = nullptr;
    QLabel* m_lblParTotal = nullptr;
    QLabel* m_lblYardsTotal = nullptr;
    QLineEdit* m_txtOverallRating = nullptr;
    QLineEdit* m_txtOverallSlope = nullptr;
    QLineEdit* m_txtFrontRating = nullptr;
    QLineEdit* m_txtFrontSlope = nullptr;
    QLineEdit* m_txtBackRating = nullptr;
    QLineEdit* m_txtBackSlope = nullptr;
    QPushButton* m_cmdCalculate = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
