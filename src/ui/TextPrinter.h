#pragma once

#include "common/ReportedError.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <map>
#include <memory>

class QFontMetricsF;
class QPainter;
class QPrinter;
namespace Printing {
class Job;
}

// Text printouts write their values at character columns, one line after the
// other, like a line printer: column 1 is the left edge of the printable area
// and a column is as wide as an average character of the 10-point text font.

// A failure of the printer; the printout reports it with the common error report.
class PrintError : public ReportedError {
public:
    explicit PrintError(const QString& description);
};

// What the text printer draws on. Units are the back end's own (device pixels
// for a real printer); y grows downwards from the top of the printable area.
class TextPrinterBackend {
public:
    virtual ~TextPrinterBackend() = default;
    // Starts the document; false when the printer cannot be used.
    virtual bool begin() = 0;
    virtual QSizeF pageSize() const = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double lineHeight() const = 0;
    virtual double averageCharWidth() const = 0;
    // The size of one screen pixel (1/96 inch), for line widths.
    virtual double pixel() const = 0;
    virtual void drawText(const QPointF& topLeft, const QString& text) = 0;
    virtual void drawLine(const QPointF& from, const QPointF& to, double width) = 0;
    virtual bool newPage() = 0;
    virtual bool end() = 0;
    // Cancels the job: nothing of it is printed (as far as the device allows).
    virtual void abort() = 0;
};

// Draws on a QPrinter (a real printer or a PDF file), in landscape orientation
// unless told to keep the printer's own.
class PainterBackend : public TextPrinterBackend {
public:
    enum class Orientation { Landscape, AsSet };
    explicit PainterBackend(QPrinter* printer, Orientation orientation = Orientation::Landscape);
    ~PainterBackend() override;
    bool begin() override;
    QSizeF pageSize() const override;
    void setFont(const QFont& font) override;
    double textWidth(const QString& text) const override;
    double lineHeight() const override;
    double averageCharWidth() const override;
    double pixel() const override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    void drawLine(const QPointF& from, const QPointF& to, double width) override;
    bool newPage() override;
    bool end() override;
    void abort() override;

private:
    // A font's measures on the printer and the widths of the texts measured in it.
    struct Measures {
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QString, double> widths;
    };

    // The current font's measures on the printer, made once per font.
    Measures& measures() const;
    const QFontMetricsF& metrics() const;

    QPrinter* m_printer;
    Orientation m_orientation;
    std::unique_ptr<Printing::Job> m_job;
    QPainter* m_painter = nullptr; // the job's, while it runs
    QFont m_font;
    // The page does not change while the document is drawn; asking the
    // printer lays its page out again each time.
    QSizeF m_pageSize;
    // By font: a printout switches between a few fonts on every page, and its
    // values repeat (the same course, tees, ratings on many rows).
    mutable std::map<QString, Measures> m_measures;
    mutable Measures* m_current = nullptr;
};

// Records what would be printed, for tests. Every character is one unit wide
// per 10 points of font size (so at 10 points a column is one unit and the
// column of a text is its x + 1); a line is as high as the font size / 10.
class RecordingBackend : public TextPrinterBackend {
public:
    struct Text {
        int page = 1;
        QPointF pos;
        QString text;
        double pointSize = 10;
        bool bold = false;
        int column() const { return static_cast<int>(pos.x() + 0.5) + 1; }
    };
    struct Line {
        int page = 1;
        QPointF from;
        QPointF to;
        double width = 0;
    };

    explicit RecordingBackend(QSizeF page = QSizeF(170, 60));

    bool begin() override;
    QSizeF pageSize() const override { return m_page; }
    void setFont(const QFont& font) override { m_font = font; }
    double textWidth(const QString& text) const override;
    double lineHeight() const override;
    double averageCharWidth() const override { return 1.0; }
    double pixel() const override { return 0.01; }
    void drawText(const QPointF& topLeft, const QString& text) override;
    void drawLine(const QPointF& from, const QPointF& to, double width) override;
    bool newPage() override;
    bool end() override;
    void abort() override { m_aborted = true; }

    // Makes newPage() fail when it would start this page (tests of a failed job).
    void failAtPage(int page) { m_failAtPage = page; }

    const QList<Text>& texts() const { return m_texts; }
    const QList<Line>& lines() const { return m_lines; }
    int pages() const { return m_pageNo; }
    bool begun() const { return m_begun; }
    bool ended() const { return m_ended; }
    bool aborted() const { return m_aborted; }
    // The texts of one page, grouped by line (top to bottom), each line's texts left to right.
    QList<QList<Text>> pageLines(int page) const;
    // All texts of a page as one line each: texts joined by " | ".
    QStringList pageLineTexts(int page) const;

private:
    QSizeF m_page;
    QFont m_font;
    QList<Text> m_texts;
    QList<Line> m_lines;
    int m_pageNo = 0;
    int m_failAtPage = 0;
    bool m_begun = false;
    bool m_ended = false;
    bool m_aborted = false;
};

// The printing position and the text operations of a text printout. Every
// failure of the back end throws PrintError; a printer destroyed before
// endDoc() aborts its job.
class TextPrinter {
public:
    // Print draws on the back end; Measure only lays the text out with the back
    // end's measures (the back end must have begun), so a printout can learn
    // where its pages break before it prints its page count.
    enum class Mode { Print, Measure };

    // A text to print at a column.
    struct Cell {
        int column;
        QString text;
        double width = -1; // the printed width of the text, once measured
    };

    explicit TextPrinter(TextPrinterBackend& backend, Mode mode = Mode::Print);
    ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;

    // The font family of the text printouts.
    static QString fontFamily();

    // Starts the document with the 10-point text font; the column width is
    // that font's average character width.
    void begin();
    // The column where the text printouts start their lines; the columns
    // before it are the left margin inside the printable area.
    static constexpr int kFirstColumn = 10;
    // The size of the text printouts' text, in points.
    static constexpr double kTextPoints = 10;
    // That margin at the current columns: where kFirstColumn begins. A
    // printout keeps as much free at the right (fitLines).
    double margin() const { return columnX(kFirstColumn); }
    // Lays out a printout of a line of heads over lines of values, each
    // line's cells in the order of their columns. The columns narrow when
    // needed so that every head ends that many columns (kFirstColumn - 1)
    // before the right edge of the printable area (the margins balance) and
    // every value ends on the page, and each cell's text must end at least a
    // blank before the next cell's column. When the 10-point text does not fit so, the whole printout
    // (title and heads too) takes the size at which it does: narrower columns
    // alone would run the texts into each other.
    void fitLines(const QList<Cell>& heads, const QList<QList<Cell>>& values);
    // Takes the text size and columns another printer chose for the same printout.
    void adoptLayout(const TextPrinter& other);
    // The printout's size against its own (1 unless fitLines made it smaller).
    double scale() const { return m_scale; }

    // Sets the font; its size is scaled with the printout (fitLines).
    void setFont(double pointSize, bool bold = false, bool italic = false);
    // Sets the text font at another size, with columns as wide as its average
    // character (a printout scaled to fit its page). Every font set after it
    // is scaled alike.
    void setTextSize(double pointSize);
    double lineHeight() const;

    double pageWidth() const;
    double columnWidth() const { return m_columnWidth; }
    // Left edge of a column (column 1 is the left edge of the page).
    double columnX(int column) const;
    double textWidth(const QString& text) const;
    double currentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x; }

    // Moves to a column; when the position is already past it, to that column
    // of the next line.
    void tab(int column);
    // Measures each cell's text once, in the current font, for a printout that
    // lays its rows out before it prints them.
    void measure(QList<Cell>& cells) const;
    // How many lines these cells take, printed with tab() from the start of a line.
    int linesFor(const QList<Cell>& cells) const;
    // How many lines of the current font still fit below the position on this page.
    int linesLeft() const;
    // Prints at the position; the line stays open.
    void print(const QString& text);
    // Prints a cell's text, measured or not, at the position.
    void print(const Cell& cell);
    // Ends the line (an empty line when nothing was printed on it).
    void newLine();
    // A horizontal line at the current height.
    void rule(double fromX, double toX, double widthPixels);
    // Moves down by a part of a line (a little air under a rule).
    void skip(double lines);
    void newPage();
    int page() const { return m_page; }
    void endDoc();
    // Cancels the job.
    void abort();

private:
    void breakPageIfFull();
    // Whether a position lies past a column, so that tab() goes to the next line.
    bool pastColumn(double x, int column) const;
    // Narrows the columns so that a text this wide at this column ends that
    // many columns before the right edge.
    void narrowFor(int column, double width, int marginColumns);
    // How far the measured cells of the lines stand clear of the next cell's
    // column at the current size: 1 or more when each ends a blank before it.
    double clearance(const QList<QList<Cell>>& lines) const;

    TextPrinterBackend& m_backend;
    Mode m_mode;
    QFont m_font;
    double m_scale = 1.0;
    double m_columnWidth = 1.0;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    bool m_open = false;
};
