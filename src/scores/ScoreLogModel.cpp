#include "scores/ScoreLogModel.h"

bool ScoreLogModel::load(const basDatabase::Connection* cn, const QString& lastName, const QString& firstName,
                         const Sort& sort, const QDate& today)
{
    std::shared_ptr<const ScoreLogRows> rows;
    bool ok = true;
    if (m_rows && cn && m_rows->all()->isCurrent(*cn, lastName, firstName, ScoreLogQuery::orderBy(sort))) {
        rows = m_rows->all();
    } else {
        try {
            if (!cn)
                throw basDatabase::DbError(-1, QStringLiteral("No database is open."));
            rows = ScoreLogQuery::ReadAll(*cn, lastName, firstName, sort);
        } catch (const basDatabase::DbError&) {
            rows = std::make_shared<ScoreLogRows>();
            ok = false;
        }
    }
    m_rows = ScoreLogQuery::Select(std::move(rows), m_filter, today);
    return ok;
}

void ScoreLogModel::adopt(std::shared_ptr<const ScoreLogRows> rows, const QDate& today)
{
    m_rows = ScoreLogQuery::Select(std::move(rows), m_filter, today);
}
