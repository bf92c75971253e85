#pragma once

#include "courses/CourseValidation.h"
#include "ui/Windows.h"

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;

// The course information view: the ratings, slopes and hole figures of one
// course and tees, read-only. One of the main window's views.
class frmCourseInfo : public QWidget, public Windows::Activatable, public Windows::ShowsCourse {
    Q_OBJECT
public:
    explicit frmCourseInfo(QWidget* parent = nullptr);
    // Shows the figures of a course and tees; fromScoreDetails when opened from the score details window.
    void ShowCourseInfo(const QString& course, const QString& tees, bool fromScoreDetails);
    // Re-reads the list of courses (the view's data control), then the tees
    // and figures of the course shown.
    void RefreshCourses();

    // Re-reads the tees of the course shown and their figures each time the
    // view comes to the front: tees deleted meanwhile leave the list, and the
    // tees shown stay shown while they are stored.
    void activate() override;
    // The course and tees on display (as their boxes show them).
    QString shownCourse() const override;
    QString shownTees() const override;

    // The status-bar panel that leads back to the score details window.
    static void setBackToDetailsPanel(bool on);

private:
    void buildForm();
    QHBoxLayout* buildCourseLine();
    QGroupBox* buildNine(bool front);
    // Lists the course names, keeping the course shown when it is still stored.
    void fillCourseList(const QStringList& names);
    // Fills the tees list of a course and chooses preferredTees when listed, else its first tees.
    void courseChanged(const QString& preferredTees = QString());
    void teesChosen();
    void rereadTees();
    void ClearCourseInfo();

    QString mCourse;
    QString mTees;

    QComboBox* m_dbcboCourses = nullptr;
    QComboBox* m_cboTees = nullptr;
    QLabel* m_lblOverallRating = nullptr;
    QLabel* m_lblOverallSlope = nullptr;
    QLabel* m_lblFrontRating = nullptr;
    QLabel* m_lblFrontSlope = nullptr;
    QLabel* m_lblBackRating = nullptr;
    QLabel* m_lblBackSlope = nullptr;
    std::array<QLabel*, CourseValidation::kHoles> m_lblPar{};
    std::array<QLabel*, CourseValidation::kHoles> m_lblYards{};
    std::array<QLabel*, CourseValidation::kHoles> m_lblHdcp{};
    QLabel* m_lblParOut = nullptr;
    QLabel* m_lblYardsOut = nullptr;
    QLabel* m_lblParIn = nullptr;
    QLabel* m_lblYardsIn = nullptr;
    QLabel* m_lblTotalPar = nullptr;
    QLabel* m_lblTotalYards = nullptr;
};
