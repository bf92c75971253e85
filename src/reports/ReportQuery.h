#pragma once

#include "data/basDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// The reports' reads on the shared connection.
namespace ReportQuery {

// The rows of a statement; throws basDatabase::DbError with `failure` as its
// description when the statement cannot be run.
std::unique_ptr<basDatabase::Resultset> rows(const QString& sql, const QVariantList& params, const QString& failure);
// The first column of every row, as text.
QStringList firstColumn(const QString& sql, const QVariantList& params, const QString& failure);

} // namespace ReportQuery
