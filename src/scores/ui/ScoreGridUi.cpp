#include "scores/ui/ScoreGridUi.h"

#include "common/Format.h"
#include "scores/ColumnFit.h"
#include "scores/GridModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace ScoreGrid {

namespace {

// Headings whose sort arrow points up for an ascending order, as file managers
// show it. The style draws the option's SortUp as an arrow pointing up, while
// the header view hands it SortDown for an ascending order.
class SortHeader : public QHeaderView {
public:
    explicit SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        connect(this, &QHeaderView::sectionCountChanged, this, &SortHeader::forgetSizeHint);
        connect(this, &QHeaderView::sortIndicatorChanged, this, &SortHeader::forgetSizeHint);
    }

    // What the headings need, measured once while their texts, font and
    // shown columns stay: the toolkit measures every heading's text again
    // after each change of a column's width, which the fitter makes at every
    // resize of the grid (a resize the user never sees, when the grid stands
    // behind a maximised view), and a width changes nothing of that need.
    QSize sizeHint() const override
    {
        if (!m_sizeHint.isValid())
            m_sizeHint = QHeaderView::sizeHint();
        return m_sizeHint;
    }
    void forgetSizeHint() { m_sizeHint = QSize(); }

    void setModel(QAbstractItemModel* model) override
    {
        if (QAbstractItemModel* old = this->model())
            disconnect(old, nullptr, this, nullptr);
        QHeaderView::setModel(model);
        forgetSizeHint();
        if (!model)
            return;
        connect(model, &QAbstractItemModel::headerDataChanged, this, &SortHeader::forgetSizeHint);
        connect(model, &QAbstractItemModel::modelReset, this, &SortHeader::forgetSizeHint);
        connect(model, &QAbstractItemModel::layoutChanged, this, &SortHeader::forgetSizeHint);
        connect(model, &QAbstractItemModel::columnsInserted, this, &SortHeader::forgetSizeHint);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &SortHeader::forgetSizeHint);
    }

protected:
    // A new font or style reaches the viewport first, which asks the grid to
    // lay the header out again at once: the need is forgotten at both.
    bool event(QEvent* e) override
    {
        forgetOnRestyle(e);
        return QHeaderView::event(e);
    }
    bool viewportEvent(QEvent* e) override
    {
        forgetOnRestyle(e);
        return QHeaderView::viewportEvent(e);
    }

    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->sortIndicator != QStyleOptionHeader::None)
            option->sortIndicator =
                sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    }

private:
    void forgetOnRestyle(const QEvent* e)
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            forgetSizeHint();
    }

    mutable QSize m_sizeHint;
};

// The record selectors: a column of a fixed width. The grid asks its header
// for the width it would like at every layout, and the toolkit would measure up
// to two hundred rows' selectors to answer, for a width the grid then holds
// to the fixed one all the same.
class SelectorHeader : public QHeaderView {
public:
    explicit SelectorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

    QSize sizeHint() const override
    {
        if (minimumWidth() == maximumWidth())
            return {minimumWidth(), defaultSectionSize()};
        return QHeaderView::sizeHint();
    }
};

// Keeps every shown column in sight: each column is as wide as its heading and
// its widest cell need, and on a narrow window the text columns (a course name,
// say) give way first, so the figures at the right never hide behind a scroll
// bar. What the columns need is measured when the rows or the font change; a
// resize only shares out the room again.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView* grid, const GridModel* model) : QObject(grid), m_grid(grid), m_model(model)
    {
        setObjectName(QString::fromLatin1(kName));
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
    }

    static constexpr const char* kName = "columnFitter";

    void measure()
    {
        const auto& columns = m_model->columns();
        const QFontMetrics fm(m_grid->font());
        // A cell's text sits between the delegate's margins, with a little air
        // so that neighbouring figures never touch, and the grid line.
        const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1;
        const int pad = 2 * margin + fm.averageCharWidth() + (m_grid->showGrid() ? 1 : 0);
        const int arrowRoom = headingArrowRoom();
        const QFontMetrics headingFont(m_grid->horizontalHeader()->font());
        m_needs.clear();
        for (int i = 0; i < columns.size(); ++i) {
            ColumnFit::Column need;
            need.hidden = !columns[i].shown;
            m_grid->setColumnHidden(i, need.hidden);
            if (!need.hidden) {
                const QString caption = m_model->headerData(i, Qt::Horizontal).toString();
                const int heading = headingFont.size(0, caption).width() + arrowRoom;
                need.natural = heading;
                // Measured as drawn: a direction control is drawn as a mark.
                for (const QString& text : m_model->longestTexts(i))
                    need.natural = std::max(need.natural, fm.horizontalAdvance(Format::shown(text)) + pad);
                need.flexible = columns[i].flexible;
                need.minimum =
                    need.flexible ? std::max(heading, fm.averageCharWidth() * kShortestText + pad) : need.natural;
            }
            m_needs << need;
        }
        // The columns shown may have changed: the headings' need is measured again.
        if (auto* heads = dynamic_cast<SortHeader*>(m_grid->horizontalHeader()))
            heads->forgetSizeHint();
    }

    // The sum of the shown columns' widths while none gives way.
    int naturalWidth()
    {
        if (m_needs.size() != m_model->columnCount())
            measure();
        int sum = 0;
        for (const ColumnFit::Column& need : std::as_const(m_needs))
            sum += need.hidden ? 0 : need.natural;
        return sum;
    }

    void fit()
    {
        if (m_needs.size() != m_model->columnCount())
            measure();
        const QList<int> widths = ColumnFit::widths(m_needs, m_grid->viewport()->width());
        for (int i = 0; i < widths.size(); ++i) {
            if (!m_needs[i].hidden)
                m_grid->setColumnWidth(i, widths[i]);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (watched == m_grid->viewport() && type == QEvent::Resize) {
            fit();
        } else if (watched == m_grid && (type == QEvent::FontChange || type == QEvent::StyleChange)) {
            measure();
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // What a heading takes beside its text: the style's margins and the place
    // of the sort arrow, which the label gives up whichever column is sorted.
    int headingArrowRoom() const
    {
        QHeaderView* heads = m_grid->horizontalHeader();
        QStyleOptionHeader opt;
        opt.initFrom(heads);
        opt.state |= QStyle::State_Horizontal;
        opt.orientation = Qt::Horizontal;
        opt.sortIndicator = QStyleOptionHeader::SortUp;
        constexpr int kWide = 1000;
        opt.rect = QRect(0, 0, kWide, std::max(heads->height(), heads->sizeHint().height()));
        const QRect label = heads->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, heads);
        const QRect arrow = heads->style()->subElementRect(QStyle::SE_HeaderArrow, &opt, heads);
        // The label and the arrow never overlap, and a little air keeps the
        // text off the section's edge.
        const int overlap = std::max(0, label.right() - arrow.left() + 1);
        return kWide - label.width() + overlap + 4;
    }

    // The fewest characters a text column shows before it stops giving way.
    static constexpr int kShortestText = 16;

    QTableView* m_grid;
    const GridModel* m_model;
    QList<ColumnFit::Column> m_needs;
};

ColumnFitter* fitterOf(const QTableView* grid)
{
    // The fitter has no meta-object of its own, so it is found by its name.
    return static_cast<ColumnFitter*>(
        grid->findChild<QObject*>(QString::fromLatin1(ColumnFitter::kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void setUp(QTableView* grid, GridModel* model)
{
    QFont font = grid->font();
    font.setPointSizeF(8.25);
    grid->setFont(font);
    grid->setHorizontalHeader(new SortHeader(grid));
    grid->setVerticalHeader(new SelectorHeader(grid));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSortingEnabled(false);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setContextMenuPolicy(Qt::NoContextMenu);

    const QFontMetrics fm(font);
    QHeaderView* heads = grid->horizontalHeader();
    heads->setFont(font);
    heads->setSectionResizeMode(QHeaderView::Fixed);
    heads->setSectionsMovable(false);
    heads->setSectionsClickable(true);
    heads->setHighlightSections(false);
    // Both grids sort by a click on a heading; every heading keeps room for the arrow.
    heads->setSortIndicatorShown(true);
    heads->setDefaultAlignment(Qt::AlignCenter);
    heads->setMinimumHeight(fm.lineSpacing() * 2 + 8);

    // Every row is one text line high: the view never measures rows, so a log
    // of thousands of rounds lays out at once.
    QHeaderView* selectors = grid->verticalHeader();
    selectors->setFont(font);
    selectors->setSectionResizeMode(QHeaderView::Fixed);
    selectors->setDefaultSectionSize(fm.lineSpacing() + 6);
    selectors->setMinimumSectionSize(fm.lineSpacing() + 6);
    selectors->setFixedWidth(fm.horizontalAdvance(QStringLiteral("\u25B8")) + 10);
    selectors->setDefaultAlignment(Qt::AlignCenter);
    selectors->setSectionsClickable(false);
    selectors->setHighlightSections(false);
    // The record selector marks the current row.
    QObject::connect(
        grid->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
        [model](const QModelIndex& current) { model->setCurrentRow(current.isValid() ? current.row() : -1); });
    new ColumnFitter(grid, model);
    applyColumns(grid);
}

void applyColumns(QTableView* grid)
{
    if (ColumnFitter* fitter = fitterOf(grid)) {
        fitter->measure();
        fitter->fit();
    }
}

QSize windowHint(const QWidget* window, const QTableView* grid, QSize own)
{
    ColumnFitter* fitter = fitterOf(grid);
    if (!fitter || grid->isHidden())
        return own;
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
    const int bar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int width = fitter->naturalWidth() + grid->verticalHeader()->width() + bar + 2 * grid->frameWidth() +
                      margins.left() + margins.right();
    return own.expandedTo(QSize(width, 0));
}

int topRow(const QTableView* grid)
{
    const int row = grid->rowAt(0);
    return row < 0 ? 0 : row;
}

} // namespace ScoreGrid
