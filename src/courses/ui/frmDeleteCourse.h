#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Deletes the stored data of one or more sets of tees of one course. A modal
// dialog; tees on which any golfer has a round are refused.
class frmDeleteCourse : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteCourse(QWidget* parent = nullptr);

    // Loads the course list and shows the dialog modally, or reports that there
    // is nothing to delete. The caller has hidden the current view.
    void DeleteCourse();

public slots:
    void reject() override;

signals:
    // The dialog has ended (closed) and the view hidden before it comes back;
    // noCourseLeft: a deletion left no course, so the score log becomes the view.
    void dialogEnded(bool noCourseLeft);

private:
    // Fills the tees list for the chosen course.
    void dblstCourses_Click();
    void lstTees_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* m_lblInstructions = nullptr;
    QListWidget* m_dblstCourses = nullptr;
    QListWidget* m_lstTees = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    // Set once the dialog is ending, so closing it does not count as Cancel.
    bool m_finishing = false;
};
