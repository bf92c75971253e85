#include "scores/ScoreLogModel.h"

void ScoreLogModel::load(const basDatabase::Connection* cn, const QString& lastName, const QString& firstName,
                         const Sort& sort, const QDate& today)
{
    if (m_rows && cn && m_rows->all()->isCurrent(*cn, lastName, firstName, ScoreLogQuery::orderBy(sort))) {
        m_rows = ScoreLogQuery::Select(m_rows->all(), m_filter, today);
        return;
    }
    // Until the read succeeds the log holds no rows, never stale rows of
    // another filter or golfer.
    m_rows = ScoreLogQuery::Select(std::make_shared<ScoreLogRows>(), m_filter, today);
    m_rows = ScoreLogQuery::Select(ScoreLogQuery::ReadAll(basDatabase::Required(cn), lastName, firstName, sort),
                                   m_filter, today);
}

void ScoreLogModel::adopt(std::shared_ptr<const ScoreLogRows> rows, const QDate& today)
{
    m_rows = ScoreLogQuery::Select(std::move(rows), m_filter, today);
}
