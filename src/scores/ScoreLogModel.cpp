#include "scores/ScoreLogModel.h"

void ScoreLogModel::load(const basDatabase::Connection* cn, const QString& lastName, const QString& firstName,
                         const Sort& sort, const QDate& today)
{
    if (m_rows && cn && m_rows->all()->isCurrent(*cn, lastName, firstName, ScoreLogQuery::orderBy(sort))) {
        // The same rows under the same filter on the same day: the same selection.
        if (m_shownFilter != m_filter || m_shownDay != today)
            adopt(m_rows->all(), today);
        return;
    }
    // Until the read succeeds the log holds no rows, never stale rows of
    // another filter or golfer.
    adopt(std::make_shared<ScoreLogRows>(), today);
    adopt(ScoreLogQuery::ReadAll(basDatabase::Required(cn), lastName, firstName, sort), today);
}

void ScoreLogModel::adopt(std::shared_ptr<const ScoreLogRows> rows, const QDate& today)
{
    m_rows = ScoreLogQuery::Select(std::move(rows), m_filter, today);
    m_shownFilter = m_filter;
    m_shownDay = today;
}
