/*
 * Reads a golfer's ScoreLog rows into a compact table. Each Row keeps its text fields as ids into
 * one list of interned strings, its date as a Julian day, and its numbers in typed members. Two
 * bitmasks per row mark the fields that are null and the fields that are odd. An odd field holds a
 * value whose stored type or form does not fit the typed member, and it is kept aside in m_odd, as
 * the driver returned it, under the key row*FieldCount+field. value(), text() and textLength()
 * rebuild fields from these parts, with quick paths for the common cases. rounds() and
 * applyMarks() pass rows to and from HandicapEngine, and the stamp taken in Read lets isCurrent
 * tell whether the database has changed since the read. ScoreLogSelection maps the shown positions
 * onto the shared rows.
 */
#include "scores/ScoreLogRows.h"

#include "common/Format.h"
#include "data/GolferRows.h"
#include "data/RoundCodes.h"
#include "data/SqliteRows.h"
#include "data/StoredValue.h"

#include <cmath>

namespace {

using Field = ScoreLogRows::Field;

// The text fields, each with its place in Row::texts.
int textSlot(int field)
{
    // The seven text fields map to slots 0 to 6 of Row::texts. Every other field returns -1, which
    // isText reads as not a text field.
    switch (field) {
    case ScoreLogRows::LastName: return 0;
    case ScoreLogRows::FirstName: return 1;
    case ScoreLogRows::CourseName: return 2;
    case ScoreLogRows::Tees: return 3;
    case ScoreLogRows::Holes: return 4;
    case ScoreLogRows::Used: return 5;
    case ScoreLogRows::Type: return 6;
    default: return -1;
    }
}

bool isWhole(const QVariant& v)
{
    // Only integer variant types count as whole; a Double holding a whole value does not.
    const int id = v.typeId();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::ULongLong || id == QMetaType::UInt;
}

// The date of a text "yyyy-MM-dd" (exactly as basDatabase::DateText writes
// one); invalid for any other text. Thousands of rows are read at a time, so
// the digits are read here rather than through a date parser.
template <class Text>
QDate canonicalDate(const Text& text)
{
    // Only the ten-character form with dashes at positions 4 and 7 passes. A one-digit month or
    // day, or any padding, gives an invalid date, and the callers then keep the text as an odd
    // value.
    if (text.size() != 10)
        return {};
    // The same code serves a QByteArrayView and a QString. Each element goes through QChar, so a
    // UTF-8 byte above 127 never counts as a digit.
    const auto at = [&text](int i) { return static_cast<char32_t>(QChar(text[i]).unicode()); };
    if (at(4) != U'-' || at(7) != U'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    // Each part builds up its digits from left to right; "0412" builds 0, 4, 41 and then 412.
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char32_t c = at(i);
            if (c < U'0' || c > U'9')
                return {};
            parts[p] = parts[p] * 10 + static_cast<int>(c - U'0');
        }
    }
    // QDate gives an invalid date for a month 13 or a day past the month's end, so such a text
    // fails and stays as it was read.
    return QDate(parts[0], parts[1], parts[2]);
}

bool isWholeFigure(int field)
{
    // These are the fields kept as qint32 through wholeField. ScoreIndex and CombinedIndex are
    // also whole numbers, but they are kept in 64-bit members and are not listed here.
    switch (field) {
    case ScoreLogRows::Score:
    case ScoreLogRows::AdjustedScore:
    case ScoreLogRows::Slope:
    case ScoreLogRows::Details:
    case ScoreLogRows::Penalties:
    case ScoreLogRows::LostBalls:
    case ScoreLogRows::Bunkers:
    case ScoreLogRows::SandSaves:
    case ScoreLogRows::AttemptedSaves: return true;
    default: return false;
    }
}

int digitsOf(long long magnitude)
{
    // Counts the decimal digits of a non-negative number: 0 has one digit and 1234 has four.
    int n = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++n;
    }
    return n;
}

// The length of QString::number(n).
int wholeLength(long long n)
{
    // wholeLength(-57) is 3, the sign plus two digits.
    return n < 0 ? 1 + digitsOf(-n) : digitsOf(n);
}

// The length of Format::tenths(t): a sign, the whole part unless it is 0, the point and a digit.
int tenthsLength(long long t)
{
    // t = -35 (-3.5) gives 1 + 1 + 2 = 4. t = 5 (0.5) gives 0 + 0 + 2 = 2, for ".5".
    const long long whole = (t < 0 ? -t : t) / 10;
    return (t < 0 ? 1 : 0) + (whole != 0 ? digitsOf(whole) : 0) + 2;
}

// The length of Format::oneDecimal(value). Its rounding differs from the plain
// one at a half tenth at most, which changes the length only next to a power
// of ten or zero: there the text itself is made. 0 for a value out of reach.
int oneDecimalLength(double value)
{
    const double scaled = value * 10.0;
    // A NaN fails both comparisons, and so does any value beyond ±1e14. Both return 0, which tells
    // textLength to make the text itself.
    if (!(scaled > -1e15 && scaled < 1e15))
        return 0;
    const long long t = std::llround(scaled);
    const int n = tenthsLength(t);
    // When both neighbouring tenths have the same length, no difference in rounding can change the
    // length. t = 99 (9.9) has length 3, but its neighbour 100 (10.0) has length 4, so for 99 the
    // text is made instead.
    if (tenthsLength(t - 1) == n && tenthsLength(t + 1) == n)
        return n;
    return static_cast<int>(Format::oneDecimal(value).size());
}

// The length of Format::shortDate() ("M/d/yyyy") of a day; 0 for a year not of four digits.
int shortDateLength(qint32 julianDay)
{
    int year = 0;
    int month = 0;
    int day = 0;
    QDate::fromJulianDay(julianDay).getDate(&year, &month, &day);
    if (year < 1000 || year > 9999)
        return 0;
    // The digits of the month and the day, two slashes and four year digits. A one-digit month and
    // a two-digit day give 1 + 2 + 2 + 4 = 9.
    return digitsOf(month) + digitsOf(day) + 2 + 4;
}

} // namespace

const QStringList& ScoreLogRows::fieldNames()
{
    // read() uses each Field value as the query's column index, and Read joins these names into
    // the SELECT in this order. This order therefore has to match the Field numbering.
    static const QStringList names{
        QStringLiteral("LastName"),  QStringLiteral("FirstName"),      QStringLiteral("CourseName"),
        QStringLiteral("Tees"),      QStringLiteral("Date"),           QStringLiteral("ScoreIndex"),
        QStringLiteral("Holes"),     QStringLiteral("Score"),          QStringLiteral("AdjustedScore"),
        QStringLiteral("Rating"),    QStringLiteral("Slope"),          QStringLiteral("Differential"),
        QStringLiteral("Used"),      QStringLiteral("Details"),        QStringLiteral("Type"),
        QStringLiteral("Penalties"), QStringLiteral("LostBalls"),      QStringLiteral("Bunkers"),
        QStringLiteral("SandSaves"), QStringLiteral("AttemptedSaves"), QStringLiteral("CombinedIndex")};
    return names;
}

int ScoreLogRows::fieldOf(const QString& name)
{
    const QStringList& names = fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        // The match ignores case, so "scoreindex" finds ScoreIndex; an unknown name gives -1.
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool ScoreLogRows::isText(int field)
{
    return textSlot(field) >= 0;
}

ScoreLogRows::Source ScoreLogRows::Stamp(const basDatabase::Connection& cn)
{
    // Copies only the connection's change stamp; Read adds the golfer and the order.
    const basDatabase::ChangeStamp now = basDatabase::StampOf(cn);
    Source s;
    s.connection = now.connection;
    s.changes = now.changes;
    s.version = now.version;
    s.schema = now.schema;
    return s;
}

std::shared_ptr<ScoreLogRows> ScoreLogRows::Read(const basDatabase::Connection& cn, const QString& lastName,
                                                 const QString& firstName, const QString& orderBy)
{
    auto rows = std::make_shared<ScoreLogRows>();
    // The stamp comes first: a change made while the rows are read makes them
    // older than their stamp, never newer.
    rows->m_source = Stamp(cn);
    rows->m_source.lastName = lastName;
    rows->m_source.firstName = firstName;
    rows->m_source.orderBy = orderBy;

    QVariantList params;
    // The golfer's condition comes back as text, and its values are put into params, which are
    // passed to the query along with it.
    const QString golfer = basDatabase::GolferIs(lastName, firstName, params);
    basDatabase::SqliteRows q(cn,
                              QStringLiteral("SELECT ") + fieldNames().join(QStringLiteral(", ")) +
                                  QStringLiteral(" FROM ScoreLog WHERE ") + golfer + QLatin1Char(' ') + orderBy,
                              params, QStringLiteral("Unable to read the rounds."));
    while (q.next()) {
        Row row;
        // The row's position before it is appended; any odd values of this row are kept under this
        // number.
        const int number = rows->size();
        for (int f = 0; f < FieldCount; ++f)
            rows->read(row, number, f, q);
        rows->m_rows.push_back(row);
    }
    // Drops the spare capacity. m_lastTexts is reset because its cached bytes only speed up this
    // one read.
    rows->m_rows.squeeze();
    rows->m_lastTexts = {};
    return rows;
}

void ScoreLogRows::read(Row& row, int rowNumber, int field, const basDatabase::SqliteRows& q)
{
    // The texts straight from their bytes and the whole numbers as stored (the
    // usual cases); anything else as the driver's value.
    using Stored = basDatabase::SqliteRows::Stored;
    // Text goes to the interned text path or the quick date path, Whole goes to the typed members
    // when it fits, and Null only sets a bit. Whatever the quick paths do not take falls through
    // to store() with the driver's QVariant, and store() decides between fitting and odd.
    switch (q.stored(field)) {
    case Stored::Text:
        if (isText(field)) {
            row.texts[textSlot(field)] = internInColumn(textSlot(field), q.utf8(field));
            return;
        }
        // A date text that is not canonical falls through to store(), which rejects it again and
        // keeps it as odd.
        if (field == Date) {
            if (const QDate d = canonicalDate(q.utf8(field)); d.isValid()) {
                row.date = static_cast<qint32>(d.toJulianDay());
                return;
            }
        }
        break;
    case Stored::Whole: {
        const qint64 n = q.whole(field);
        // Both keys take any 64-bit value.
        if (field == ScoreIndex || field == CombinedIndex) {
            (field == ScoreIndex ? row.scoreIndex : row.combinedIndex) = n;
            return;
        }
        // A figure outside StoredValue's range is never narrowed here; store() then decides
        // through StoredValue::figure.
        if (isWholeFigure(field) && n >= StoredValue::kFigureMin && n <= StoredValue::kFigureMax) {
            *wholeField(row, field) = static_cast<qint32>(n);
            return;
        }
        break;
    }
    // Null sets the field's bit, and nothing else is stored for it.
    case Stored::Null: row.nulls |= 1u << field; return;
    case Stored::Real:
    case Stored::Blob: break;
    }
    store(row, rowNumber, field, q.value(field));
}

quint32 ScoreLogRows::internInColumn(int slot, QByteArrayView utf8)
{
    // A column's text mostly repeats the row's before (the golfer's names, the
    // holes, the codes): the bytes compared are cheaper than a lookup.
    LastText& last = m_lastTexts[static_cast<size_t>(slot)];
    // LastName repeats on every row, so after the first row each one costs only a comparison of
    // bytes.
    if (last.known && QByteArrayView(last.bytes) == utf8)
        return last.id;
    last.id = intern(utf8);
    last.bytes = utf8.toByteArray();
    last.known = true;
    return last.id;
}

quint32 ScoreLogRows::intern(QByteArrayView utf8)
{
    // fromRawData wraps the bytes for the lookup without copying them; only a new entry is stored
    // with a copy of its own.
    const auto it = m_utf8Ids.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (it != m_utf8Ids.cend())
        return it.value();
    // A name written by another tool may hold bytes that are no UTF-8: read
    // exactly, it still finds its course and its round's details when bound.
    const quint32 id = intern(StoredValue::exactText(QByteArray::fromRawData(utf8.data(), utf8.size())));
    // Maps the raw bytes to the id of their exact text, so the same bytes skip the conversion next
    // time. Different byte strings that turn into the same text share one id through
    // intern(QString).
    m_utf8Ids.insert(utf8.toByteArray(), id);
    return id;
}

quint32 ScoreLogRows::intern(const QString& text)
{
    const auto it = m_textIds.constFind(text);
    if (it != m_textIds.cend())
        return it.value();
    // Ids are positions in m_texts, so textOf is a plain index. Equal texts share one id, and the
    // list only grows.
    const auto id = static_cast<quint32>(m_texts.size());
    m_texts.push_back(text);
    m_textIds.insert(text, id);
    return id;
}

void ScoreLogRows::store(Row& row, int rowNumber, int field, const QVariant& v)
{
    if (v.isNull()) {
        row.nulls |= 1u << field;
        return;
    }
    // Whether the value fits the field's type; else it is kept aside as read.
    bool fits = false;
    if (isText(field)) {
        // Only a QString fits a text field; a number stored in a text field becomes odd.
        fits = v.typeId() == QMetaType::QString;
        if (fits)
            row.texts[textSlot(field)] = intern(v.toString());
    } else if (field == Date) {
        if (v.typeId() == QMetaType::QString) {
            // Only a date stored as the very text it would be written as.
            const QDate d = canonicalDate(v.toString());
            fits = d.isValid();
            if (fits)
                row.date = static_cast<qint32>(d.toJulianDay());
        }
    } else if (field == Rating || field == Differential) {
        // Only a value that reads back as a one-decimal value; any other stays as read.
        fits = v.typeId() == QMetaType::Double && StoredValue::tenths(v).has_value();
        if (fits)
            (field == Rating ? row.rating : row.differential) = v.toDouble();
    } else if (isWhole(v)) {
        const qint64 n = v.toLongLong();
        if (field == ScoreIndex || field == CombinedIndex) {
            fits = true;
            (field == ScoreIndex ? row.scoreIndex : row.combinedIndex) = n;
        } else if (StoredValue::figure(v)) {
            fits = true;
            *wholeField(row, field) = static_cast<qint32>(n);
        }
    }
    if (!fits) {
        // Row 2, field 5 is kept under 2*FieldCount+5. without() moves these keys when row
        // positions shift.
        row.odd |= 1u << field;
        m_odd.insert(static_cast<qint64>(rowNumber) * FieldCount + field, v);
    }
}

const QString& ScoreLogRows::textOf(const Row& row, int field) const
{
    // Callers check for null and odd first; only then does the slot hold a valid id.
    return m_texts[static_cast<qsizetype>(row.texts[textSlot(field)])];
}

QVariant ScoreLogRows::oddValue(int row, int field) const
{
    return m_odd.value(static_cast<qint64>(row) * FieldCount + field);
}

QVariant ScoreLogRows::value(int row, int field) const
{
    // A row or field out of range gives an invalid QVariant.
    if (row < 0 || row >= size() || field < 0 || field >= FieldCount)
        return {};
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return {};
    if (isOdd(r, field))
        return oddValue(row, field);
    if (isText(field))
        return textOf(r, field);
    switch (field) {
    // The date comes back as its canonical text, the same form it had to have to be stored typed.
    case Date: return basDatabase::DateText(QDate::fromJulianDay(r.date));
    case ScoreIndex: return r.scoreIndex;
    case CombinedIndex: return r.combinedIndex;
    case Rating: return r.rating;
    case Differential: return r.differential;
    // The remaining fields are the qint32 figures, widened to qlonglong.
    default: return qlonglong(*wholeField(r, field));
    }
}

QString ScoreLogRows::text(int row, int field, GridModel::Format format) const
{
    if (row < 0 || row >= size() || field < 0 || field >= FieldCount)
        return {};
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return {};
    // The common cases straight from the typed fields; the rest as any stored value.
    if (!isOdd(r, field)) {
        // These quick paths skip building a QVariant. Any other format, and any odd value, goes
        // through GridModel::format on value().
        if (isText(field) && format == GridModel::Format::Plain)
            return textOf(r, field);
        if (field == Date && format == GridModel::Format::Date)
            return Format::shortDate(QDate::fromJulianDay(r.date));
        if ((field == Rating || field == Differential) && format == GridModel::Format::OneDecimal)
            return Format::oneDecimal(field == Rating ? r.rating : r.differential);
    }
    return GridModel::format(value(row, field), format);
}

int ScoreLogRows::textLength(int row, int field, GridModel::Format format) const
{
    if (row < 0 || row >= size() || field < 0 || field >= FieldCount)
        return 0;
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return 0;
    // The common cases from the typed fields, as text() would write them.
    if (!isOdd(r, field)) {
        if (isText(field) && format == GridModel::Format::Plain)
            return static_cast<int>(textOf(r, field).size());
        if (field == Date && format == GridModel::Format::Date) {
            // shortDateLength returns 0 for a year that is not four digits, and the text is then
            // made and measured.
            if (const int n = shortDateLength(r.date); n > 0)
                return n;
        } else if ((field == Rating || field == Differential) && format == GridModel::Format::OneDecimal) {
            if (const int n = oneDecimalLength(field == Rating ? r.rating : r.differential); n > 0)
                return n;
        } else if (isWholeFigure(field) &&
                   (format == GridModel::Format::Number || format == GridModel::Format::Plain)) {
            return wholeLength(*wholeField(r, field));
        }
    }
    // Everything else measures the formatted text itself.
    return static_cast<int>(text(row, field, format).size());
}

qint32* ScoreLogRows::wholeField(Row& row, int field)
{
    // Casting the const away is allowed here because the row passed in is not const.
    return const_cast<qint32*>(wholeField(std::as_const(row), field));
}

const qint32* ScoreLogRows::wholeField(const Row& row, int field)
{
    switch (field) {
    case Score: return &row.score;
    case AdjustedScore: return &row.adjustedScore;
    case Slope: return &row.slope;
    case Details: return &row.details;
    case Penalties: return &row.penalties;
    case LostBalls: return &row.lostBalls;
    case Bunkers: return &row.bunkers;
    case SandSaves: return &row.sandSaves;
    // Any field not listed lands on attemptedSaves, so callers pass only whole-figure fields.
    default: return &row.attemptedSaves;
    }
}

qint64 ScoreLogRows::integer(int row, int field) const
{
    // Fields other than the keys go through figure(), so a null or unreadable figure reads as 0.
    if (field != ScoreIndex && field != CombinedIndex)
        return figure(row, field).value_or(0);
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return 0;
    if (isOdd(r, field))
        return StoredValue::key(oddValue(row, field)).value_or(0);
    return field == ScoreIndex ? r.scoreIndex : r.combinedIndex;
}

std::optional<int> ScoreLogRows::figure(int row, int field) const
{
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return std::nullopt;
    // An odd figure is converted through StoredValue::figure, and it is empty when that fails.
    if (isOdd(r, field))
        return StoredValue::figure(oddValue(row, field));
    return *wholeField(r, field);
}

std::optional<int> ScoreLogRows::tenths(int row, int field) const
{
    const Row& r = m_rows[row];
    if (isNull(r, field))
        return std::nullopt;
    if (isOdd(r, field))
        return StoredValue::tenths(oddValue(row, field));
    // The typed double is turned into a whole count of tenths through Format::toTenths.
    return Format::toTenths(field == Rating ? r.rating : r.differential);
}

QVector<HandicapEngine::Round> ScoreLogRows::rounds() const
{
    QVector<HandicapEngine::Round> out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i) {
        const Row& r = m_rows[i];
        // A null text becomes an empty QString, and an odd one becomes its raw value's text.
        const auto textAt = [&](int field) {
            return isNull(r, field) ? QString() : isOdd(r, field) ? oddValue(i, field).toString() : textOf(r, field);
        };
        HandicapEngine::Round round;
        round.scoreIndex = integer(i, ScoreIndex);
        round.courseName = textAt(CourseName);
        if (!isNull(r, Date))
            round.date = isOdd(r, Date) ? basDatabase::DateValue(oddValue(i, Date)) : QDate::fromJulianDay(r.date);
        round.holes = textAt(Holes);
        round.type = textAt(Type);
        round.adjustedScore = figure(i, AdjustedScore);
        // A missing rating becomes 0 tenths, while a missing differential stays empty.
        round.ratingTenths = tenths(i, Rating).value_or(0);
        round.slope = static_cast<int>(integer(i, Slope));
        round.differentialTenths = tenths(i, Differential);
        round.used = textAt(Used);
        // combinedIndex is set only for a typed key or for an odd value that StoredValue::key
        // accepts; otherwise it stays unset.
        if (!isNull(r, CombinedIndex) && (!isOdd(r, CombinedIndex) || StoredValue::key(oddValue(i, CombinedIndex))))
            round.combinedIndex = integer(i, CombinedIndex);
        out.push_back(std::move(round));
    }
    return out;
}

void ScoreLogRows::applyMarks(const QVector<HandicapEngine::RoundMark>& marks)
{
    if (marks.isEmpty())
        return;
    QHash<qint64, int> rowOf;
    rowOf.reserve(size());
    for (int i = 0; i < size(); ++i)
        rowOf.insert(integer(i, ScoreIndex), i);
    for (const HandicapEngine::RoundMark& m : marks) {
        const auto it = rowOf.constFind(m.scoreIndex);
        // Marks for rounds not held here are skipped.
        if (it == rowOf.cend())
            continue;
        Row& r = m_rows[it.value()];
        for (const int field : {static_cast<int>(Used), static_cast<int>(CombinedIndex)}) {
            // Clearing both bits and the value kept aside makes the new Used and CombinedIndex the
            // typed ones, whatever was read before.
            r.nulls &= ~(1u << field);
            r.odd &= ~(1u << field);
            m_odd.remove(static_cast<qint64>(it.value()) * FieldCount + field);
        }
        r.texts[textSlot(Used)] = intern(m.used);
        r.combinedIndex = m.combinedIndex;
    }
}

std::shared_ptr<ScoreLogRows> ScoreLogRows::without(qint64 scoreIndex, int* removed) const
{
    // Copies everything, including the interned texts and the source stamp, then rebuilds the rows
    // and the odd values. The original is left unchanged, so a selection sharing it still reads
    // the same rows.
    auto rest = std::make_shared<ScoreLogRows>(*this);
    rest->m_rows.clear();
    rest->m_rows.reserve(size());
    rest->m_odd.clear();
    int gone = 0;
    for (int i = 0; i < size(); ++i) {
        const Row& r = m_rows[i];
        // Only a typed key equal to scoreIndex matches, and every such row is dropped and counted.
        // Rows with a null or odd key are kept.
        if (!isNull(r, ScoreIndex) && !isOdd(r, ScoreIndex) && r.scoreIndex == scoreIndex) {
            ++gone;
            continue;
        }
        // Odd values move to the row's new position, because their key depends on it.
        const qint64 at = rest->m_rows.size();
        for (int field = 0; r.odd != 0 && field < FieldCount; ++field) {
            if (isOdd(r, field))
                rest->m_odd.insert(at * FieldCount + field, oddValue(i, field));
        }
        rest->m_rows.push_back(r);
    }
    if (removed)
        *removed = gone;
    return rest;
}

bool ScoreLogRows::isUsed(int row) const
{
    const QVariant v = value(row, Used);
    // A null Used, or one that is not text, counts as not used.
    if (v.typeId() != QMetaType::QString)
        return false;
    return RoundCodes::isUsed(v.toString());
}

bool ScoreLogRows::isOnOrAfter(int row, const QDate& from) const
{
    const Row& r = m_rows[row];
    if (isNull(r, Date))
        return false;
    if (!isOdd(r, Date))
        return QDate::fromJulianDay(r.date) >= from;
    // Stored text compares byte by byte.
    return oddValue(row, Date).toString().toUtf8() >= basDatabase::DateText(from).toUtf8();
}

void ScoreLogRows::restamp(const basDatabase::Connection& cn)
{
    Source now = Stamp(cn);
    // Keeps the golfer and the order and refreshes only the stamp, for rows whose writes were
    // applied in memory.
    m_source.connection = now.connection;
    m_source.changes = now.changes;
    m_source.version = now.version;
    m_source.schema = now.schema;
}

bool ScoreLogRows::isCurrent(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                             const QString& orderBy) const
{
    // A negative change count is never current, and a different golfer, order or connection name
    // means other rows. Otherwise the database's stamp must still match in changes, version and
    // schema.
    if (m_source.changes < 0 || m_source.lastName != lastName || m_source.firstName != firstName ||
        m_source.orderBy != orderBy || m_source.connection != cn.db().connectionName())
        return false;
    const Source now = Stamp(cn);
    return now.changes == m_source.changes && now.version == m_source.version && now.schema == m_source.schema;
}

ScoreLogSelection::ScoreLogSelection(std::shared_ptr<const ScoreLogRows> rows, QVector<int> shown)
    : m_rows(std::move(rows)),
      m_shown(std::move(shown))
{
}

ScoreLogSelection::ScoreLogSelection(std::shared_ptr<const ScoreLogRows> rows) : m_rows(std::move(rows))
{
    // Every row is shown, at positions 0 to size-1.
    m_shown.resize(m_rows->size());
    for (int i = 0; i < m_shown.size(); ++i)
        m_shown[i] = i;
}

QVariant ScoreLogSelection::value(int row, int column) const
{
    // A row outside the selection gives an invalid QVariant.
    return has(row) ? m_rows->value(m_shown[row], column) : QVariant();
}

QVariant ScoreLogSelection::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}

QString ScoreLogSelection::text(int row, int column, GridModel::Format format) const
{
    // A row outside the selection gives an empty text.
    return has(row) ? m_rows->text(m_shown[row], column, format) : QString();
}

int ScoreLogSelection::textLength(int row, int column, GridModel::Format format) const
{
    // A row outside the selection has length 0.
    return has(row) ? m_rows->textLength(m_shown[row], column, format) : 0;
}
