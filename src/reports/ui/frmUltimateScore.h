#pragma once

#include "reports/UltimateScore.h"
#include "reports/ui/frmPrintUltimate.h"
#include "ui/Windows.h"

#include <QWidget>

#include <functional>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

// The Ultimate Scorecard view: the current golfer's best score on each hole of
// a course and tees, beside its par and stroke index. One of the main
// window's views; it keeps its print layout in step with what it shows.
class frmUltimateScore : public QWidget, public Windows::Activatable, public Windows::ShowsCourse {
    Q_OBJECT
public:
    explicit frmUltimateScore(QWidget* parent = nullptr);

    // Lists the golfer's courses, chooses the course and tees given (either
    // may be empty) and shows the view. False, after a message and with the
    // view closed, when there is nothing to show. `beforeShowing` runs once the
    // card is filled, just before the view is shown (the caller closes the
    // views it replaces there, so none of them is laid out again under it).
    bool ShowUltimateScore(const QString& course, const QString& tees, const std::function<void()>& beforeShowing = {});
    // Rebuilds the card for the course and tees chosen (after a round was
    // saved or data changed) and shows the view.
    void UpdateScorecard();

    void activate() override;
    // The course and tees on display (as their boxes show them).
    QString shownCourse() const override;
    QString shownTees() const override;

    const frmPrintUltimate& printLayout() const { return m_print; }

    static QString descriptionText();

private:
    void buildForm();
    QWidget* nineFrame(bool front);
    void courseChanged(const QString& preferredTees = QString());
    // The tees handling: clear, read the course data, compute the card.
    void teesChosen();
    void showCard(const UltimateScore::Card& card);

    QComboBox* m_dbcboCourses = nullptr;
    QComboBox* m_cboTees = nullptr;
    QCheckBox* m_chkCurrentYear = nullptr;
    std::array<QLabel*, UltimateScore::kHoles> m_lblPar{};
    std::array<QLabel*, UltimateScore::kHoles> m_lblHdcp{};
    std::array<QLabel*, UltimateScore::kHoles> m_lblScore{};
    QLabel* m_lblParOut = nullptr;
    QLabel* m_lblParIn = nullptr;
    QLabel* m_lblTotalPar = nullptr;
    QLabel* m_lblOut = nullptr;
    QLabel* m_lblIn = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblNumRounds = nullptr;

    // The golfer's courses and tees with hole rows, as last read.
    UltimateScore::Played m_played;
    frmPrintUltimate m_print;
};
