/*
 * Lays out printouts line by line. TextPrinter keeps a cursor (x, y and page) in back-end units,
 * places text at columns whose width comes from the font's average character width, and breaks
 * pages. It draws only through a TextPrinterBackend. PainterBackend paints on a QPrinter inside a
 * Printing::Job and caches metrics and text widths per font. RecordingBackend records texts and
 * lines per page using simple character-count widths, so tests can read the layout back. The order
 * of calls is begin, then text, rules and pages, then endDoc; an open printer that is never ended
 * is aborted.
 */
#include "ui/TextPrinter.h"

#include "common/Format.h"
#include "ui/Printing.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <limits>

PrintError::PrintError(const QString& description) : ReportedError(482, description)
{
}

// ---- PainterBackend ------------------------------------------------------------------------

PainterBackend::PainterBackend(QPrinter* printer, Orientation orientation)
    : m_printer(printer),
      m_orientation(orientation)
{
}

PainterBackend::~PainterBackend() = default;

// If the job fails to begin it is dropped, and its destructor gives back the layout it captured,
// orientation included.
bool PainterBackend::begin()
{
    if (!m_printer)
        return false;
    // The job gives the printer back its own orientation when it ends.
    m_job = std::make_unique<Printing::Job>(m_printer);
    if (m_orientation == Orientation::Landscape)
        m_printer->setPageOrientation(QPageLayout::Landscape);
    if (!m_job->begin()) {
        m_job.reset();
        return false;
    }
    m_painter = &m_job->painter();
    m_painter->setPen(Qt::black);
    // Captured once painting has begun, after the margins are balanced, so every later call sees
    // the same page for the whole printout.
    m_pageSize = QSizeF(m_printer->width(), m_printer->height());
    return true;
}

QSizeF PainterBackend::pageSize() const
{
    // Before begin, the size is read straight from the printer, so the printer must not be null.
    return m_painter ? m_pageSize : QSizeF(m_printer->width(), m_printer->height());
}

void PainterBackend::setFont(const QFont& font)
{
    m_font = font;
    // Clearing m_current makes the next measurement look up the cache entry for the new font.
    m_current = nullptr;
    if (m_painter)
        m_painter->setFont(font);
}

// Entries are keyed by QFont::key, so returning to an earlier font reuses its metrics and widths.
// The metrics are built against the printer, which puts widths in device units.
PainterBackend::Measures& PainterBackend::measures() const
{
    if (!m_current) {
        Measures& m = m_measures[m_font.key()];
        if (!m.metrics)
            m.metrics = std::make_unique<QFontMetricsF>(m_font, m_printer);
        m_current = &m;
    }
    return *m_current;
}

const QFontMetricsF& PainterBackend::metrics() const
{
    return *measures().metrics;
}

// Memoises the width of each text per font, since fitting measures the same cells again on each
// attempt.
double PainterBackend::textWidth(const QString& text) const
{
    Measures& m = measures();
    const auto known = m.widths.constFind(text);
    if (known != m.widths.cend())
        return *known;
    const double width = m.metrics->horizontalAdvance(text);
    m.widths.insert(text, width);
    return width;
}

double PainterBackend::lineHeight() const
{
    return metrics().lineSpacing();
}

double PainterBackend::averageCharWidth() const
{
    return metrics().averageCharWidth();
}

// Device units per 1/96 inch: at 1200 dpi that is 12.5, so a 2-pixel rule is 25 units wide.
double PainterBackend::pixel() const
{
    return m_printer->resolution() / 96.0;
}

void PainterBackend::drawText(const QPointF& topLeft, const QString& text)
{
    // QPainter::drawText takes a baseline point, so the ascent turns the top-left corner into one.
    m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), text);
}

void PainterBackend::drawLine(const QPointF& from, const QPointF& to, double width)
{
    QPen pen(Qt::black);
    pen.setWidthF(width);
    // A flat cap ends the line exactly at from and to, without extending past them.
    pen.setCapStyle(Qt::FlatCap);
    m_painter->save();
    m_painter->setPen(pen);
    m_painter->drawLine(from, to);
    m_painter->restore();
}

bool PainterBackend::newPage()
{
    return m_printer->newPage();
}

bool PainterBackend::end()
{
    // Calling end without a successful begin reports failure.
    if (!m_job)
        return false;
    const bool ok = m_job->end();
    m_job.reset();
    m_painter = nullptr;
    return ok;
}

void PainterBackend::abort()
{
    if (!m_printer)
        return;
    // The printer is aborted first. Dropping the job then ends its painter and restores the
    // layout, since the printer is no longer active.
    m_printer->abort();
    m_job.reset();
    m_painter = nullptr;
}

// ---- RecordingBackend ----------------------------------------------------------------------

RecordingBackend::RecordingBackend(QSizeF page) : m_page(page)
{
}

bool RecordingBackend::begin()
{
    m_begun = true;
    m_pageNo = 1;
    return true;
}

double RecordingBackend::textWidth(const QString& text) const
{
    // Simple metrics for tests: a character is one unit wide at 10 points, so "Golf" at 10 points
    // measures 4.
    return text.size() * m_font.pointSizeF() / 10.0;
}

double RecordingBackend::lineHeight() const
{
    return m_font.pointSizeF() / 10.0;
}

void RecordingBackend::drawText(const QPointF& topLeft, const QString& text)
{
    m_texts << Text{m_pageNo, topLeft, text, m_font.pointSizeF(), m_font.bold()};
}

void RecordingBackend::drawLine(const QPointF& from, const QPointF& to, double width)
{
    m_lines << Line{m_pageNo, from, to, width};
}

bool RecordingBackend::newPage()
{
    // A test sets m_failAtPage to make the move onto that page fail: a value of 3 fails the second
    // newPage.
    if (m_failAtPage == m_pageNo + 1)
        return false;
    ++m_pageNo;
    return true;
}

bool RecordingBackend::end()
{
    m_ended = true;
    return true;
}

QList<QList<RecordingBackend::Text>> RecordingBackend::pageLines(int page) const
{
    // Texts are grouped by their height on the page; keys in tenths of a unit
    // keep heights that differ by rounding noise together.
    QMap<long long, QList<Text>> byLine;
    for (const Text& t : m_texts) {
        if (t.page == page)
            byLine[static_cast<long long>(t.pos.y() * 10 + 0.5)] << t;
    }
    QList<QList<Text>> out;
    for (auto it = byLine.begin(); it != byLine.end(); ++it) {
        QList<Text> line = it.value();
        std::sort(line.begin(), line.end(), [](const Text& a, const Text& b) { return a.pos.x() < b.pos.x(); });
        out << line;
    }
    return out;
}

QStringList RecordingBackend::pageLineTexts(int page) const
{
    QStringList out;
    for (const auto& line : pageLines(page)) {
        QStringList parts;
        for (const Text& t : line)
            parts << t.text;
        // The texts of a line are joined left to right with " | ".
        out << parts.join(QStringLiteral(" | "));
    }
    return out;
}

// ---- TextPrinter ---------------------------------------------------------------------------

TextPrinter::TextPrinter(TextPrinterBackend& backend, Mode mode) : m_backend(backend), m_mode(mode)
{
}

// If an exception leaves the job open between begin and endDoc, the printout is aborted.
TextPrinter::~TextPrinter()
{
    if (m_open)
        m_backend.abort();
}

QString TextPrinter::fontFamily()
{
    // The system's ordinary sans-serif face (DejaVu Sans on a bare Debian).
    return QStringLiteral("Sans Serif");
}

void TextPrinter::begin()
{
    // Only Print mode opens the back end; any other mode measures and moves the cursor without
    // drawing.
    if (m_mode == Mode::Print) {
        if (!m_backend.begin())
            throw PrintError(QStringLiteral("Printer error"));
        m_open = true;
    }
    m_page = 1;
    m_x = 0;
    m_y = 0;
    // This resets the scale to 1 and recomputes the column width, so a fit made before begin would
    // be undone.
    setTextSize(kTextPoints);
}

void TextPrinter::setTextSize(double pointSize)
{
    // Every font size is multiplied by m_scale: half of kTextPoints gives 0.5. The column width
    // follows the scaled base font.
    m_scale = pointSize / kTextPoints;
    setFont(kTextPoints);
    m_columnWidth = m_backend.averageCharWidth();
}

double TextPrinter::lineHeight() const
{
    return m_backend.lineHeight();
}

void TextPrinter::narrowFor(int column, double width, int marginColumns)
{
    // A column of 1 or less stands at x 0 and constrains nothing.
    if (column <= 1)
        return;
    // Room for column-1 columns before the text plus the margin columns after it. For example, a
    // page 1000 wide and a text 100 wide at column 46 with 9 margin columns give 900/54, about
    // 16.7.
    const double fitting = (pageWidth() - width) / ((column - 1) + marginColumns);
    // A text wider than the page gives a width of 0 or less, which is ignored rather than
    // shrinking the columns to nothing.
    if (fitting > 0)
        m_columnWidth = std::min(m_columnWidth, fitting);
}

void TextPrinter::fitLines(const QList<Cell>& heads, const QList<QList<Cell>>& values)
{
    // Below this size a printout is no longer read; the attempts cover font
    // measures that do not scale quite in proportion.
    constexpr double kLeastPoints = 4;
    constexpr int kAttempts = 8;
    double size = kTextPoints;
    // The heads come first, so index 0 is the line that keeps the right margin.
    QList<QList<Cell>> measured{heads};
    measured.append(values);
    for (int attempt = 0;; ++attempt) {
        setTextSize(size);
        for (qsizetype i = 0; i < measured.size(); ++i) {
            measure(measured[i]);
            // The heads keep the right margin as wide as the left (the rule
            // under them ends there); a value may reach into it.
            for (const Cell& c : std::as_const(measured[i]))
                narrowFor(c.column, c.width, i == 0 ? kFirstColumn - 1 : 0);
        }
        const double fit = clearance(measured);
        // The loop stops when every text clears its neighbour, at 4 points, or after nine sizes
        // (attempts 0 to 8).
        if (fit >= 1.0 || size <= kLeastPoints || attempt == kAttempts)
            return;
        // Shrinks the font by the clearance: 0.8 turns 10 points into 8. The 0.99 cap forces at
        // least a 1% cut when the clearance is nearly 1.
        size = std::max(kLeastPoints, size * std::min(fit, 0.99));
    }
}

// Finds the smallest ratio of the gap between neighbouring columns to the width of the earlier
// text plus one blank; below 1, that text runs into the next. For example, a gap of 40 with a text
// of 36 and a blank of 4 gives 1.0. The result is infinite when no line has two cells.
double TextPrinter::clearance(const QList<QList<Cell>>& lines) const
{
    const double blank = textWidth(QStringLiteral(" "));
    double fit = std::numeric_limits<double>::infinity();
    for (const QList<Cell>& line : lines) {
        for (qsizetype i = 1; i < line.size(); ++i) {
            const double room = columnX(line[i].column) - columnX(line[i - 1].column);
            fit = std::min(fit, room / (line[i - 1].width + blank));
        }
    }
    return fit;
}

// Copies another printer's fitted scale and column width, so this one prints with the same layout.
void TextPrinter::adoptLayout(const TextPrinter& other)
{
    m_scale = other.m_scale;
    setFont(kTextPoints);
    m_columnWidth = other.m_columnWidth;
}

void TextPrinter::setFont(double pointSize, bool bold, bool italic)
{
    m_font = QFont(fontFamily());
    m_font.setStyleHint(QFont::SansSerif);
    // No ligatures: "ff" stays two letters, so the printout reads back as typed.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    m_font.setPointSizeF(pointSize * m_scale);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    m_backend.setFont(m_font);
}

double TextPrinter::pageWidth() const
{
    return m_backend.pageSize().width();
}

double TextPrinter::columnX(int column) const
{
    // Columns count from 1: with a column width of 20, column 10 starts at x 180.
    return std::max(0, column - 1) * m_columnWidth;
}

double TextPrinter::textWidth(const QString& text) const
{
    return m_backend.textWidth(text);
}

bool TextPrinter::pastColumn(double x, int column) const
{
    // A small tolerance: a text that ends exactly at the column does not wrap.
    return x > columnX(column) + m_columnWidth * 0.01;
}

void TextPrinter::tab(int column)
{
    // A column the cursor has already passed starts a new line, as on a typewriter.
    if (pastColumn(m_x, column))
        newLine();
    m_x = columnX(column);
}

void TextPrinter::measure(QList<Cell>& cells) const
{
    // Widths are measured on the shown text, because that is what print draws.
    for (Cell& c : cells)
        c.width = m_backend.textWidth(Format::shown(c.text));
}

int TextPrinter::linesFor(const QList<Cell>& cells) const
{
    int lines = 1;
    double x = 0;
    for (const Cell& c : cells) {
        if (pastColumn(x, c.column))
            ++lines;
        // A negative width means the cell is unmeasured, so the text is measured here.
        x = columnX(c.column) + (c.width >= 0 ? c.width : m_backend.textWidth(c.text));
    }
    return lines;
}

int TextPrinter::linesLeft() const
{
    const double room = m_backend.pageSize().height() - m_y;
    // A hair of tolerance, so that rounding never loses a line that fits exactly.
    return std::max(0, static_cast<int>(room / m_backend.lineHeight() + 1e-6));
}

void TextPrinter::print(const QString& text)
{
    print(Cell{0, text});
}

void TextPrinter::print(const Cell& cell)
{
    breakPageIfFull();
    const QString plain = Format::shown(cell.text);
    if (m_mode == Mode::Print)
        m_backend.drawText(QPointF(m_x, m_y), plain);
    // A measured width is used when there is one, so the cursor moves as fitting planned.
    m_x += cell.width >= 0 ? cell.width : m_backend.textWidth(plain);
}

void TextPrinter::newLine()
{
    m_y += m_backend.lineHeight();
    m_x = 0;
}

void TextPrinter::rule(double fromX, double toX, double widthPixels)
{
    breakPageIfFull();
    if (m_mode == Mode::Print)
        m_backend.drawLine(QPointF(fromX, m_y), QPointF(toX, m_y), widthPixels * m_backend.pixel());
}

void TextPrinter::skip(double lines)
{
    m_y += m_backend.lineHeight() * lines;
}

void TextPrinter::newPage()
{
    // In modes other than Print, only the page count and cursor change.
    if (m_mode == Mode::Print && !m_backend.newPage())
        throw PrintError(QStringLiteral("Printer error"));
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void TextPrinter::endDoc()
{
    // m_open is cleared before end, so an exception here does not make the destructor abort the
    // job as well.
    const bool open = m_open;
    m_open = false;
    if (open && !m_backend.end())
        throw PrintError(QStringLiteral("Printer error"));
}

void TextPrinter::abort()
{
    if (!m_open)
        return;
    m_open = false;
    m_backend.abort();
}

void TextPrinter::breakPageIfFull()
{
    // A line that would run off the bottom of the page goes on a new page, as
    // a line printer would; the printouts page themselves well before that.
    if (m_y > 0 && m_y + m_backend.lineHeight() > m_backend.pageSize().height()) {
        const double x = m_x;
        newPage();
        m_x = x;
    }
}
