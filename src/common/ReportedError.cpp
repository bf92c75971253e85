/*
 * Keeps the number its source gives together with the description, and builds the report text; a
 * number of 0 or below is left out of the text.
 */
#include "common/ReportedError.h"

ReportedError::ReportedError(int number, const QString& description)
    : std::runtime_error(description.toStdString()),
      m_number(number),
      m_description(description)
{
}

QString ReportedError::Text(int number, const QString& description)
{
    if (number <= kNoNumber)
        return QStringLiteral("Error: ") + description;
    return QStringLiteral("Error %1: %2").arg(number).arg(description);
}
