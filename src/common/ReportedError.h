#pragma once

#include <QString>

#include <stdexcept>

// A failure that the common error report shows as "Error <number>: <description>":
// the database's, a file operation's and the printer's failures alike, so the
// guard around every slot reports them through one catch.
class ReportedError : public std::runtime_error {
public:
    ReportedError(int number, const QString& description);
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};
