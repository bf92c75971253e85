#pragma once

#include "scores/RoundStats.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Windows.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

// The read-only view of one recorded round: its header, the hole-by-hole
// scores, putts and fairways with the nines' sums, each score cell coloured by
// its result against par, the statistics recorded with the round and those
// worked out from its holes. It opens over the score log.
class frmViewScoreDetails : public QWidget, public Windows::Activatable, public Windows::ShowsCourse {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmViewScoreDetails";

    explicit frmViewScoreDetails(QWidget* parent = nullptr);

    // Shows a round and brings the view to the front. Throws basDatabase::DbError.
    void ShowDetails(const frmScoreLog::Round& round);
    // Reads the round on display again (after it was edited). Throws basDatabase::DbError.
    void UpdateDetails();
    // Shows the view again over the score log with the round read afresh
    // (the main window re-showing its current view); failures are reported.
    void Reshow();
    // The round on display (course, tees, date, ScoreIndex); nothing before ShowDetails.
    std::optional<frmScoreLog::Round> shownRound() const;
    qint32 ScoreIndex() const { return m_key.scoreIndex; }

    // Opens the view on a round (the score log's double click, Enter and popup
    // item); a database failure is shown with the common error report.
    static void Open(const frmScoreLog::Round& round);
    // The open view, or null.
    static frmViewScoreDetails* find();

    // Form_Activate: sets the menus and reads the round again.
    void activate() override;
    // The course and tees on display (as their boxes show them).
    QString shownCourse() const override;
    QString shownTees() const override;
    int activations() const { return m_activations; }

signals:
    // It has shown its data afresh without a new activation (the main window
    // sets the menus on each activation): the menus follow all the same.
    void reloaded();

public:
    // The ordinary background of a score cell, and the highlights.
    static QColor highlightColour(RoundStats::Highlight highlight);
    // The ground a score cell shows.
    static QColor groundOf(const QLabel* scoreCell);

private:
    void buildForm();
    QWidget* buildNine(bool front);
    QWidget* buildRecordedStats();
    QWidget* buildStatsPanel();
    void DisplayScore(const ScoreDetailsQuery::RoundData& data, const QString& adjustedScore);
    void showFigures(const RoundStats::Figures& f, const QString& adjustedScore);

    RoundKey m_key;
    bool m_hasRound = false;
    bool m_showing = false; // inside ShowDetails or Reshow, which read the round themselves
    int m_activations = 0;

    QLabel* m_lblCourse = nullptr;
    QLabel* m_lblTees = nullptr;
    QLabel* m_lblDate = nullptr;
    QLabel* m_lblHoles = nullptr;
    QLabel* m_lblType = nullptr;
    QLabel* m_lblAdjustedScore = nullptr;
    QLabel* m_lblExcluded = nullptr;
    std::array<QLabel*, RoundStats::kHoles> m_lblScore{};
    std::array<QLabel*, RoundStats::kHoles> m_lblPutts{};
    std::array<QCheckBox*, RoundStats::kHoles> m_chkFairway{};
    QLabel* m_lblOut = nullptr;
    QLabel* m_lblOutPutts = nullptr;
    QLabel* m_lblIn = nullptr;
    QLabel* m_lblInPutts = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblTotalPutts = nullptr;
    // Every value label, emptied before a round is shown.
    QList<QLabel*> m_values;
    // The ground of a score cell by its highlight, looked up once.
    std::array<QColor, 4> m_grounds;
    // The statistics' value labels by name.
    QHash<QString, QLabel*> m_named;
    QPushButton* m_cmdOK = nullptr;
};
