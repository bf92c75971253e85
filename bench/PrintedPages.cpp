/*
 * Rebuilds each page of a PDF as texts and vector shapes in points, so that draw can paint it
 * again on any QPainter. read runs three poppler tools: pdftohtml for each run's face and which of
 * its words are bold, pdftotext for each word's box, and pdftocairo's SVG for the filled and
 * stroked paths. readTexts must run first, because it creates the pages that readShapes fills by
 * index, so shapes on pages pdftotext did not report are dropped. Words are joined back into runs
 * by their spacing, and each takes the face of the nearest pdftohtml run.
 */
#include "PrintedPages.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>

namespace PrintedPages {

namespace {

// Returns only standard output, waiting up to two minutes; whatever the tool wrote by then is what
// is parsed.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// A missing or non-numeric attribute reads as 0.
double number(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toDouble();
}

// pdftohtml's runs of text: where each stands, in which face and size.
struct Run {
    QRectF box;
    // A word with no pdftohtml run on its page keeps these defaults: 10 points, neither bold nor
    // italic, and an empty family.
    double points = 10;
    bool bold = false;
    bool italic = false;
    QString family;
    QColor color;
    // Its words in order, each bold or not: a run may mix the two ("Golfer:"
    // in bold, the name not); a word is taken off once placed.
    QList<std::pair<QString, bool>> words;
};

// pdftohtml rounds to whole units of its page: zoomed, they are fine enough.
constexpr double kZoom = 4;

// In pdftohtml's units; the width of each page too.
QList<QList<Run>> runs(const QString& pdf, QList<double>& widths)
{
    // Page widths, font sizes and text boxes all come out multiplied by the zoom; readTexts
    // divides them back page by page.
    QXmlStreamReader xml(
        run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                          QStringLiteral("-q"), QStringLiteral("-zoom"), QString::number(kZoom), pdf}));
    QList<QList<Run>> pages;
    QHash<QString, Run> fonts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.append(QList<Run>());
            widths.append(number(a, "width"));
        } else if (xml.name() == QLatin1String("fontspec")) {
            // Font specs are keyed by id; a text naming an id not yet seen gets the default Run
            // through value().
            Run& font = fonts[a.value(QLatin1String("id")).toString()];
            font.points = number(a, "size");
            // pdftohtml writes the face's PostScript name ("DejaVuSans"): the family it belongs to.
            font.family = QFontInfo(QFont(a.value(QLatin1String("family")).toString())).family();
            font.color = QColor(a.value(QLatin1String("color")).toString());
        } else if (xml.name() == QLatin1String("text") && !pages.isEmpty()) {
            Run r = fonts.value(a.value(QLatin1String("font")).toString());
            r.box = QRectF(number(a, "left"), number(a, "top"), number(a, "width"), number(a, "height"));
            // depth counts the elements open inside the text, so the loop stops at the text's own
            // end tag; bold counts the open b elements, so a bold label followed by a plain value
            // gives the label's words true and the rest false, while r.bold is true if any b was
            // seen.
            int depth = 1;
            int bold = 0;
            while (depth > 0 && !xml.atEnd()) {
                const auto token = xml.readNext();
                // Character tokens have an empty name, so b is false for them.
                const bool b = xml.name() == QLatin1String("b");
                if (token == QXmlStreamReader::StartElement) {
                    ++depth;
                    bold += b ? 1 : 0;
                    r.bold = r.bold || b;
                    r.italic = r.italic || xml.name() == QLatin1String("i");
                } else if (token == QXmlStreamReader::EndElement) {
                    --depth;
                    bold -= b ? 1 : 0;
                } else if (token == QXmlStreamReader::Characters) {
                    for (const QString& w : xml.text().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        r.words.append({w, bold > 0});
                }
            }
            pages.last().append(r);
        }
    }
    return pages;
}

// The face of the nearest of pdftohtml's runs (a turned text has its own),
// bold or not as that run has the word.
Run faceOf(QList<Run>& onPage, const QRectF& box, const QString& word)
{
    // The distance adds the gaps in x and y from the word's centre to the run's box, each zero
    // inside it: a centre at (50,20) and a box spanning x 60 to 80, y 10 to 30 give 10 + 0 = 10.
    // On a tie the first run is kept.
    Run* nearestRun = nullptr;
    double nearest = 1e9;
    for (Run& r : onPage) {
        const QPointF c = box.center();
        const double dx = std::max({r.box.left() - c.x(), 0.0, c.x() - r.box.right()});
        const double dy = std::max({r.box.top() - c.y(), 0.0, c.y() - r.box.bottom()});
        if (dx + dy < nearest) {
            nearest = dx + dy;
            nearestRun = &r;
        }
    }
    if (!nearestRun)
        return {};
    Run face = *nearestRun;
    // The first unplaced copy of the word gives its bold; clearing it sends the next equal word in
    // that run to the following copy.
    for (auto& [w, bold] : nearestRun->words) {
        if (w == word) {
            face.bold = bold;
            w.clear();
            break;
        }
    }
    return face;
}

// pdftotext's words, each with its box, joined into the runs a printout drew.
void readTexts(const QString& pdf, QList<Page>& pages)
{
    QList<double> widths;
    QList<QList<Run>> faces = runs(pdf, widths);
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QRectF last; // the box of the run being joined
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(number(a, "width"), number(a, "height")), {}, {}});
            last = QRectF();
            // pdftohtml's units to points.
            const qsizetype i = pages.size() - 1;
            // The scale is pdftohtml's page width over pdftotext's in points: a 612-point page
            // reported 2448 wide gives 4, and a run at left 400 moves to 100. A page pdftohtml
            // lacked reads width 0 and is left unscaled.
            const double scale = widths.value(i) / pages.last().paper.width();
            if (i < faces.size() && scale > 0) {
                for (Run& r : faces[i]) {
                    r.box = QRectF(r.box.topLeft() / scale, r.box.size() / scale);
                    r.points /= scale;
                }
            }
            continue;
        }
        if (xml.name() != QLatin1String("word") || pages.isEmpty())
            continue;
        const QRectF box(QPointF(number(a, "xMin"), number(a, "yMin")), QPointF(number(a, "xMax"), number(a, "yMax")));
        const QString word = xml.readElementText();
        // Pages beyond pdftohtml's keep the default face.
        Run face = pages.size() <= faces.size() ? faceOf(faces[pages.size() - 1], box, word) : Run();
        QList<Text>& texts = pages.last().texts;
        QFont font(face.family);
        font.setPointSizeF(face.points);
        font.setBold(face.bold);
        const QFontMetricsF m(font);
        // A word that follows the run after whole blanks (a printout's value
        // of several words, the footer's double blanks) belongs to it.
        const double blank = m.horizontalAdvance(QLatin1Char(' ')) * 72.0 / m.fontDpi();
        const double gap = box.left() - last.right();
        // A blank 3 points wide and a gap of 6.1 give 2 blanks, off by 0.1, under 0.75, so the
        // word joins with two spaces; the word must also sit within 0.05 of the same bottom, in
        // the same size and weight, after an upright text.
        const double blanks = std::round(gap / blank);
        const bool follows = !texts.isEmpty() && std::abs(box.bottom() - last.bottom()) < 0.05 && blanks >= 1 &&
                             blanks <= 3 && std::abs(gap - blanks * blank) < 0.25 * blank &&
                             texts.last().points == face.points && texts.last().bold == face.bold &&
                             texts.last().angle == 0;
        if (follows) {
            texts.last().text += QString(static_cast<qsizetype>(blanks), QLatin1Char(' ')) + word;
            last = last.united(box);
            continue;
        }
        // The share of the box's height above the baseline: ascent 8 and descent 2 give 0.8, so a
        // box from 100 to 110 puts the baseline at 108.
        const double ascent = m.ascent() / (m.ascent() + m.descent());
        Text t{{}, word, face.points, face.bold, face.italic, face.family, face.color, 0};
        // poppler's box reaches from the ascent to the descent of the face;
        // a text turned to read upwards (an axis title) is taller than wide.
        if (word.size() >= 3 && box.height() > 2 * box.width()) {
            t.angle = -90;
            // Turned by -90 to read upwards, the baseline stands at the ascent share across the
            // box's width and starts at its bottom.
            t.baseline = QPointF(box.left() + box.width() * ascent, box.bottom());
        } else {
            t.baseline = QPointF(box.left(), box.top() + box.height() * ascent);
        }
        texts.append(t);
        last = box;
    }
}

QColor color(const QString& style, const QString& property)
{
    // Only the percentage rgb form after the property is read; any other form gives black.
    static const QRegularExpression rgb(QStringLiteral(R"(rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))"));
    const auto m = rgb.match(style, style.indexOf(property + QLatin1Char(':')));
    return m.hasMatch() ? QColor::fromRgbF(static_cast<float>(m.captured(1).toDouble() / 100),
                                           static_cast<float>(m.captured(2).toDouble() / 100),
                                           static_cast<float>(m.captured(3).toDouble() / 100))
                        : QColor(Qt::black);
}

// Returns the trimmed value of the first declaration named exactly name, or empty: "fill:none;
// stroke-width:2" with stroke-width gives "2".
QString property(const QString& style, const QString& name)
{
    for (const QString& part : style.split(QLatin1Char(';'))) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon > 0 && part.left(colon).trimmed() == name)
            return part.mid(colon + 1).trimmed();
    }
    return {};
}

// cairo writes absolute moves, lines and curves only.
QPainterPath pathOf(const QString& d)
{
    QPainterPath path;
    // Each operator skips the numbers it used, two for M and L and six for C; any other token is
    // passed over one at a time.
    const QStringList parts = d.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& op = parts[i];
        const auto at = [&](qsizetype k) { return QPointF(parts.value(k).toDouble(), parts.value(k + 1).toDouble()); };
        if (op == QLatin1String("M")) {
            path.moveTo(at(i + 1));
            i += 2;
        } else if (op == QLatin1String("L")) {
            path.lineTo(at(i + 1));
            i += 2;
        } else if (op == QLatin1String("C")) {
            path.cubicTo(at(i + 1), at(i + 3), at(i + 5));
            i += 6;
        } else if (op == QLatin1String("Z")) {
            path.closeSubpath();
        }
    }
    return path;
}

Shape shapeOf(const QXmlStreamAttributes& a)
{
    const QString style = a.value(QLatin1String("style")).toString();
    Shape s;
    s.path = pathOf(a.value(QLatin1String("d")).toString());
    static const QRegularExpression matrix(
        QStringLiteral(R"(matrix\(([-\d.e]+),([-\d.e]+),([-\d.e]+),([-\d.e]+),([-\d.e]+),([-\d.e]+)\))"));
    const auto m = matrix.match(a.value(QLatin1String("transform")).toString());
    // The path is mapped into page units, and the stroke width scaled by the square root of the
    // determinant: a matrix of 2,0,0,2 has determinant 4, so a width of 0.5 becomes 1.
    if (m.hasMatch()) {
        const QTransform t(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
        if (property(style, QStringLiteral("stroke")) != QLatin1String("none") &&
            !style.contains(QLatin1String("stroke:none"))) {
            // The pen is drawn in the path's own units: scale its width with it.
            s.pen.setWidthF(property(style, QStringLiteral("stroke-width")).toDouble() *
                            std::sqrt(std::abs(t.determinant())));
        }
        s.path = t.map(s.path);
    } else {
        s.pen.setWidthF(property(style, QStringLiteral("stroke-width")).toDouble());
    }
    const QString fill = property(style, QStringLiteral("fill"));
    if (!fill.isEmpty() && fill != QLatin1String("none"))
        s.brush = QBrush(color(style, QStringLiteral("fill")));
    const QString stroke = property(style, QStringLiteral("stroke"));
    // The pen is remade in the stroke colour but keeps the width set above; without a cap or join
    // it falls back to flat and miter.
    if (!stroke.isEmpty() && stroke != QLatin1String("none")) {
        const double width = s.pen.widthF();
        s.pen = QPen(color(style, QStringLiteral("stroke")), width);
        const QString cap = property(style, QStringLiteral("stroke-linecap"));
        s.pen.setCapStyle(cap == QLatin1String("round")    ? Qt::RoundCap
                          : cap == QLatin1String("square") ? Qt::SquareCap
                                                           : Qt::FlatCap);
        const QString join = property(style, QStringLiteral("stroke-linejoin"));
        s.pen.setJoinStyle(join == QLatin1String("round")   ? Qt::RoundJoin
                           : join == QLatin1String("bevel") ? Qt::BevelJoin
                                                            : Qt::MiterJoin);
    } else {
        // Without a stroke no outline is drawn, whatever width was read.
        s.pen = Qt::NoPen;
    }
    return s;
}

void readShapes(const QString& pdf, QList<Page>& pages)
{
    QXmlStreamReader xml(run(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, QStringLiteral("-")}));
    int page = 0;
    // Paths inside definitions are not drawn where they stand, so only paths with hidden at 0 are
    // kept.
    int hidden = 0; // inside definitions: glyph outlines, clip paths
    bool paged = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const bool definition = xml.name() == QLatin1String("defs") || xml.name() == QLatin1String("clipPath") ||
                                xml.name() == QLatin1String("symbol");
        if (token == QXmlStreamReader::EndElement && definition)
            --hidden;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (definition) {
            ++hidden;
        } else if (xml.name() == QLatin1String("page")) {
            // The index moves on at each page after the first, so the first page is 0.
            page += paged ? 1 : 0;
            paged = true;
        } else if (xml.name() == QLatin1String("path") && hidden == 0 && page < pages.size()) {
            Shape s = shapeOf(xml.attributes());
            // Empty paths and shapes with neither pen nor brush add nothing to the page and are
            // dropped.
            if (!s.path.isEmpty() && (s.pen.style() != Qt::NoPen || s.brush.style() != Qt::NoBrush))
                pages[page].shapes.append(s);
        }
    }
}

} // namespace

QList<Page> read(const QString& pdf)
{
    QList<Page> pages;
    readTexts(pdf, pages);
    readShapes(pdf, pages);
    return pages;
}

void draw(QPainter& painter, const Page& page)
{
    // Pages are in points, 72 to the inch; a 96 dpi device gives a scale of 1.333 to its pixels.
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.save();
    painter.scale(scale, scale);
    for (qsizetype i = 0; i < page.shapes.size(); ++i) {
        const Shape& s = page.shapes[i];
        // Pen and brush are set only when they differ from the previous shape's.
        if (i == 0 || s.pen != page.shapes[i - 1].pen)
            painter.setPen(s.pen);
        if (i == 0 || s.brush != page.shapes[i - 1].brush)
            painter.setBrush(s.brush);
        painter.drawPath(s.path);
    }
    // Texts are drawn unscaled, only their positions multiplied by scale, since point sizes
    // already follow the device's dpi.
    painter.restore();
    QFont font;
    QColor color;
    bool first = true;
    for (const Text& t : page.texts) {
        if (first || t.color != color) {
            color = t.color;
            painter.setPen(color);
        }
        // The font is rebuilt when size, bold or italic changes; the colour is set apart from it.
        if (first || t.points != font.pointSizeF() || t.bold != font.bold() || t.italic != font.italic()) {
            font = QFont(t.family);
            // As the printouts print: "ff" stays two letters.
            font.setStyleStrategy(QFont::PreferNoShaping);
            font.setPointSizeF(t.points);
            font.setBold(t.bold);
            font.setItalic(t.italic);
            painter.setFont(font);
        }
        first = false;
        if (t.angle == 0) {
            painter.drawText(t.baseline * scale, t.text);
        } else {
            // A turned text is drawn at the origin after moving there and rotating, then the
            // painter is restored for the next text.
            painter.save();
            painter.translate(t.baseline * scale);
            painter.rotate(t.angle);
            painter.drawText(QPointF(), t.text);
            painter.restore();
        }
    }
}

} // namespace PrintedPages
