#pragma once

#include <QString>
#include <QWidget>

// The course information view.
class frmCourseInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmCourseInfo(QWidget* parent = nullptr);
    // Shows the figures of a course and tees; fromScoreDetails when opened from the score details window.
    void ShowCourseInfo(const QString& course, const QString& tees, bool fromScoreDetails);
    // Re-reads the list of courses (the view's data control).
    void RefreshCourses();
};
