/*
 * Measures how long a command takes until the widgets it touches have painted, and gives the floor
 * benchmarks a bare SQLite connection and long-lived host windows. UntilPainted counts Paint
 * events through an application-wide event filter while it drains posted events, and Settle clears
 * deferred deletions between runs. PlainDb wraps one sqlite3 handle: read and rows both go through
 * the shared prepared helper and finalize their statement before returning. Host and ShowAsView
 * create their top-level window on the first call and keep it for the rest of the process, so
 * later calls only show it again.
 */
#include "Painted.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace Painted {

namespace {

// Counts every Paint event delivered anywhere in the application while it is installed on qApp.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning the base result lets each paint still reach its widget, so counting changes
        // nothing that is drawn.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Timing UntilPainted(const std::function<void()>& command)
{
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    command();
    // The end starts when the command returns, so a command that posts no paint reports only its
    // own time with zero paints.
    qint64 end = clock.nsecsElapsed();
    // Each pass delivers what the one before posted (a layout request, then an
    // update, then the paint); two passes in a row without a paint end it.
    for (int quiet = 0, pass = 0; quiet < 2 && pass < 100; ++pass) {
        const int before = counter.paints;
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        // A pass that painted moves the end to now and restarts the count of quiet passes; the cap
        // of 100 passes stops a view that keeps repainting.
        if (counter.paints != before) {
            end = clock.nsecsElapsed();
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    // The filter is removed before the counter goes out of scope, so qApp keeps no pointer to a
    // destroyed object.
    qApp->removeEventFilter(&counter);
    return {end, counter.paints};
}

void Settle()
{
    // Deferred deletions are sent explicitly and in two rounds, so widgets whose deletion posts
    // more deletions or events are also gone before timing starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

PlainDb::PlainDb(const QString& path, bool writable)
{
    // On failure SQLite may still hand back a handle; it is closed and nulled so that ok() reports
    // false.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

PlainDb::~PlainDb()
{
    // Closing a null handle is a no-op in SQLite, so a connection that failed to open is destroyed
    // without harm.
    sqlite3_close(m_db);
}

namespace {

// Binds params by position, SQLite counting from 1: strings and dates as UTF-8 text, dates in ISO
// yyyy-MM-dd form, anything else as a 64-bit integer through toLongLong. Returns null if the
// statement does not prepare.
sqlite3_stmt* prepared(sqlite3* db, const char* sql, const QVariantList& params)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& p = params[i];
        if (p.metaType().id() == QMetaType::QString || p.metaType().id() == QMetaType::QDate) {
            const QByteArray text =
                (p.metaType().id() == QMetaType::QDate ? p.toDate().toString(Qt::ISODate) : p.toString()).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which the local text needs because it
            // is freed at the end of this iteration.
            sqlite3_bind_text(stmt, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(stmt, i + 1, p.toLongLong());
        }
    }
    return stmt;
}

} // namespace

int PlainDb::read(const char* sql, const QVariantList& params, int columns,
                  const std::function<void(const long long* values, int count)>& row)
{
    sqlite3_stmt* stmt = prepared(m_db, sql, params);
    if (!stmt)
        return -1;
    // One buffer of 16 values is reused for every row, so the pointer handed to the callback holds
    // only that row's values.
    std::array<long long, 16> values{};
    // A negative count, or one over 16, means every column, capped at 16: a 20-column SELECT
    // passed -1 gives 16 values a row.
    if (columns < 0 || columns > static_cast<int>(values.size()))
        columns = std::min(sqlite3_column_count(stmt), static_cast<int>(values.size()));
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            values[static_cast<size_t>(c)] = sqlite3_column_int64(stmt, c);
        // With no callback the rows are only counted; a statement with no result rows, such as an
        // UPDATE, steps to its end and returns 0.
        if (row)
            row(values.data(), columns);
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

QList<QList<QVariant>> PlainDb::rows(const char* sql, const QVariantList& params, int* columns)
{
    QList<QList<QVariant>> out;
    sqlite3_stmt* q = prepared(m_db, sql, params);
    if (!q)
        return out;
    // The column count is read before stepping, so *columns is set even when no row matches.
    const int n = sqlite3_column_count(q);
    if (columns)
        *columns = n;
    while (sqlite3_step(q) == SQLITE_ROW) {
        QList<QVariant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            // Each cell keeps its own storage class in that row; anything that is not an integer,
            // float or NULL is read as UTF-8 text.
            switch (sqlite3_column_type(q, i)) {
            case SQLITE_INTEGER: row.push_back(sqlite3_column_int64(q, i)); break;
            case SQLITE_FLOAT: row.push_back(sqlite3_column_double(q, i)); break;
            case SQLITE_NULL: row.push_back(QVariant()); break;
            default:
                row.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, i)),
                                                sqlite3_column_bytes(q, i)));
            }
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(q);
    return out;
}

QWidget* Host()
{
    // Made once and kept to the end of the process (a window may not outlive the application object).
    static QWidget* host = nullptr;
    if (!host) {
        host = new QWidget;
        host->resize(1280, 960);
        host->show();
        Settle();
    }
    // Shown again on each call, so a benchmark that hid it still draws into a visible window.
    host->show();
    return host;
}

// The view is a child of the shared host window; Settle lets its first layout and paint finish
// before anything is timed.
PlainTable::PlainTable() : view(Host())
{
    view.setModel(&model);
    view.setGeometry(0, 0, 1270, 900);
    view.show();
    Settle();
}

QMdiSubWindow* ShowAsView(QWidget* window)
{
    // Made once and kept to the end of the process, as Host().
    static QWidget* frame = nullptr;
    static QMdiArea* area = nullptr;
    if (!frame) {
        frame = new QWidget;
        frame->resize(1280, 960);
        area = new QMdiArea(frame);
        area->setGeometry(0, 0, 1280, 960);
        frame->show();
        Settle();
    }
    frame->show();
    // Every call adds a new sub-window to the same area.
    QMdiSubWindow* sub = area->addSubWindow(window);
    // With delete-on-close off, closing leaves the frame alive; the caller deletes it, and that
    // also deletes the window it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->showMaximized();
    return sub;
}

// The label is a child of parent, so the parent owns and deletes it.
QLabel* Framed(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace Painted
