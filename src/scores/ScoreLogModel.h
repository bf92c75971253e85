#pragma once

#include "data/basDatabase.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogRows.h"

#include <QDate>
#include <QString>

#include <memory>

// The score log's rows and its filter: the current golfer's ScoreLog rows
// under the View menu's score filter, in the log's order. The program's
// session keeps one for the whole run and hands it to the score log window;
// the log's grid, its printout and the menu state read the rows from here.
class ScoreLogModel {
public:
    using Filter = ScoreLogQuery::Filter;
    using Sort = ScoreLogQuery::Sort;

    Filter filter() const { return m_filter; }
    // Takes a filter; the rows follow at the next load.
    void setFilter(Filter filter) { m_filter = filter; }

    // The golfer's rows under the filter and order. The rows already held
    // (adopted ones too) are used again while the database has not changed
    // since they were read (the same golfer, the same order); else they are
    // read afresh. When the read fails (or there is no connection) the rows
    // become empty, never stale rows of another filter, and
    // basDatabase::DbError says what could not be read and why.
    void load(const basDatabase::Connection* cn, const QString& lastName, const QString& firstName, const Sort& sort,
              const QDate& today);
    // Takes rows just read (and whose writes since were applied to them) as the
    // golfer's, under the filter, so the log shows them without reading them again.
    void adopt(std::shared_ptr<const ScoreLogRows> rows, const QDate& today);
    // No rows (no golfer).
    void clear() { m_rows.reset(); }

    // The rows shown; null before the first load.
    const std::shared_ptr<const ScoreLogSelection>& rows() const { return m_rows; }
    int rowCount() const { return m_rows ? m_rows->rowCount() : 0; }
    bool isEmpty() const { return rowCount() == 0; }

private:
    Filter m_filter = Filter::All;
    std::shared_ptr<const ScoreLogSelection> m_rows;
    Filter m_shownFilter = Filter::All; // the filter and the day m_rows were selected under
    QDate m_shownDay;
};
