#pragma once

#include "data/basDatabase.h"
#include "ui/Windows.h"

#include <QWidget>

#include <memory>
#include <optional>

class GridModel;
class QLabel;
class QTableView;
class TextPrinterBackend;

// The scoring record: the rounds (and combined pairs of 9-hole rounds) behind
// the current golfer's handicap index.
class frmScoringRecord : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmScoringRecord";

    // The columns the record sorts by, from a fixed list.
    enum class SortColumn { Date, Score, Rating, Slope, Differential, Used, Details };
    struct Sort {
        SortColumn column = SortColumn::Date;
        bool ascending = false;
        // The order clause, e.g. "ORDER BY Date DESC".
        QString text() const;
        bool operator==(const Sort&) const = default;
    };

    explicit frmScoringRecord(QWidget* parent = nullptr);
    ~frmScoringRecord() override;

    // Loads the golfer's rows, newest first, and sets the menus.
    void InitializeForm();
    // Form_Activate: every activation returns to the order by date, newest first.
    void activate() override;
    int activations() const { return m_activations; }

signals:
    // It has shown its data afresh without a new activation (the main window
    // sets the menus on each activation): the menus follow all the same.
    void reloaded();

public:
    void DBGrid1_HeadClick(int column);
    Sort sortOrder() const { return m_sortOrder; }

    // Prints the golfer's scoring record as it is now: in the order the open
    // view shows, else newest first. With no back end given it
    // prints on the program's printer; failures are reported and the job is
    // cancelled.
    static void PrintScoringRecord(TextPrinterBackend* backend = nullptr);
    // The printout of these rows; throws on failure.
    static void PrintRowsTo(TextPrinterBackend& backend, const basDatabase::Resultset& rows);
    // The current golfer's scoring-record rows in an order. Throws basDatabase::DbError.
    static std::unique_ptr<basDatabase::Resultset> Rows(const Sort& sort);

    QTableView* grid() const { return m_grid; }
    GridModel* model() const { return m_model; }
    QSize sizeHint() const override;

private:
    void load();

    GridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_instructions = nullptr;
    Sort m_sortOrder;
    int m_activations = 0;
};
