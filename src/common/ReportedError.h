#pragma once

#include <QString>

#include <stdexcept>

// A failure that the common error report shows as "Error <number>: <description>":
// the database's, a file operation's and the printer's failures alike, so the
// guard around every slot reports them through one catch. The number is the
// one its source gives (SQLite's result code, the system's error number, the
// printer's); a failure without one carries kNoNumber (or any number below 1)
// and is shown as "Error: <description>", never with a number of our making.
class ReportedError : public std::runtime_error {
public:
    static constexpr int kNoNumber = 0;

    ReportedError(int number, const QString& description);
    int number() const { return m_number; }
    QString description() const { return m_description; }

    // "Error 13: database or disk is full", or "Error: <description>" without a number.
    static QString Text(int number, const QString& description);

private:
    int m_number;
    QString m_description;
};
