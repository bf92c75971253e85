#pragma once

#include "scores/RoundKey.h"
#include "scores/ScoreLogModel.h"
#include "scores/ScoreLogQuery.h"
#include "ui/Windows.h"

#include <QDate>
#include <QWidget>

#include <optional>

class GridModel;
class QLabel;
class QTableView;
class TextPrinterBackend;

// The score log: the current golfer's rounds under the View menu's score
// filter, sorted by a click on a column heading.
class frmScoreLog : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmScoreLog";

    // One round as the grid's current row gives it to other windows.
    struct Round : RoundKey {
        qint16 adjustedScore = 0;
    };

    explicit frmScoreLog(QWidget* parent = nullptr);
    ~frmScoreLog() override;

    // The rows and filter the log shows; the main window hands in the one it
    // keeps for the run (else the log keeps rows of its own).
    void setRowsModel(ScoreLogModel* rows);

    // Re-reads the rows under the filter and the current order and shows the
    // grid or the empty-log message; then announces reloaded().
    void InitializeForm();
    // The current order, e.g. "Date DESC" (ScoreLogQuery::Sort::text()).
    ScoreLogQuery::Sort ScoreLogSort() const { return m_sortOrder; }
    // Hands the current row's round to the score details view.
    void ShowScoreDetails();
    // Prints the rows the log shows (none: an empty log). With no back end
    // given it prints on the program's printer; failures are reported, and the
    // job is cancelled.
    static void PrintLog(const ScoreLogSelection* rows, TextPrinterBackend* backend = nullptr);
    // The printout itself; throws on failure.
    static void PrintLogTo(TextPrinterBackend& backend, const ScoreLogSelection* rows);

    // Form_Activate: re-reads the rows, maximises, restores the remembered row.
    void activate() override;
    int activations() const { return m_activations; }

    // A heading click (the column's index in the grid).
    void DBGrid1_HeadClick(int column);

    // Binds the grid to the rows again (after a filter or a re-query).
    void bindRows();
    // Shows the grid (and the instructions) or, with a text, the message in its place.
    void showGrid();
    void showMessage(const QString& text);

    // The grid's current row as a round; nothing when there is no current row.
    std::optional<Round> currentRound() const;
    // Makes a row current (and selected); -1 clears the selection.
    void setCurrentRow(int row);
    int currentRow() const;
    // The row of a round (by ScoreIndex); -1 when the log does not show it.
    int rowOf(qint32 scoreIndex) const;
    // Stands on a row, the last one when the log has become shorter, and
    // remembers it, so the log comes back to it when it is in front again.
    void standOn(int row);

    QTableView* grid() const { return m_grid; }
    QSize sizeHint() const override;
    GridModel* model() const { return m_model; }

    // The open score log's current round, wherever the command runs from.
    static std::optional<Round> CurrentRound();

    // The empty-log texts.
    static QString noScoresText();
    static QString noUsedScoresText();
    static QString noCurrentYearScoresText(int year);

signals:
    // The round that ShowScoreDetails hands on.
    void scoreDetailsRequested(const frmScoreLog::Round& round);
    // The rows were read again (InitializeForm): the menus follow.
    void reloaded();
    // A right-button click on the grid asks for the score log's popup menu there.
    void popupRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Loads the model's rows for the current golfer in the current order; a
    // failed read leaves them empty and throws basDatabase::DbError.
    void loadRows();
    void rememberRow();
    void restoreRow();
    void openPopup(const QPoint& viewportPos);

    ScoreLogModel m_ownRows;
    ScoreLogModel* m_rows = &m_ownRows;
    GridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_instructions = nullptr;
    QLabel* m_message = nullptr;
    ScoreLogQuery::Sort m_sortOrder;
    // Screen line (from 1) and position in the rows (from 1) of the remembered row; -1: none.
    int m_row = -1;
    int m_absPos = -1;
    int m_activations = 0;
};
