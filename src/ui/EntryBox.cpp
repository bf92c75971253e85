#include "ui/EntryBox.h"

#include "common/Format.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <climits>
#include <cmath>

namespace EntryBox {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// Beyond this a step is not made: the box cannot hold such a number by typing,
// and the tenths of a rating must stay within an int.
constexpr double kLargestSteppable = 1e8;

// Marks the buttons of a "-" / "+" pair.
const char* const kSpinButton = "qvSpinButton";

// The behaviour attached to one box; a child of the box, so it dies with it.
class Behaviour : public QObject {
public:
    explicit Behaviour(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    Filter filter = Filter::None;
    int maxLength = 0;

    // The room left for typed or pasted text: what the box holds minus what
    // the new text would replace.
    int room() const
    {
        if (maxLength <= 0)
            return INT_MAX;
        return maxLength - static_cast<int>(m_box->text().size() - m_box->selectedText().size());
    }

    bool guarded() const { return filter != Filter::None || maxLength > 0; }

    // Text that reaches the box other than by a key (a paste, the middle
    // button, a drop, an input method) is taken as if its characters were
    // typed one by one: each passes the key filter against the text before
    // it, and typing stops at the length limit.
    QString asTyped(const QString& text, const QString& before, int roomLeft) const
    {
        QString accepted;
        QString now = before;
        for (const QChar c : text) {
            if (static_cast<int>(accepted.size()) >= roomLeft)
                break;
            if (filter != Filter::None &&
                (c.unicode() == kEnter || c.unicode() == kBackspace || !accepts(filter, c, now)))
                continue;
            if (filter == Filter::None && c.category() == QChar::Other_Control)
                continue;
            accepted += c;
            now += c;
        }
        return accepted;
    }

    void insertAsTyped(const QString& text)
    {
        const QString accepted = asTyped(text, m_box->text(), room());
        if (!accepted.isEmpty())
            m_box->insert(accepted);
    }

    void paste() { insertAsTyped(QGuiApplication::clipboard()->text()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: selectAllSoon(); return false;
        case QEvent::KeyPress: return refuseKey(static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            if (!guarded())
                return false;
            showContextMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: return guarded() && middleButtonPaste(static_cast<QMouseEvent*>(event));
        case QEvent::Drop: return guarded() && drop(static_cast<QDropEvent*>(event));
        case QEvent::InputMethod: return guarded() && inputMethod(static_cast<QInputMethodEvent*>(event));
        default: return false;
        }
    }

private:
    // Deferred: the mouse press that gave the focus is handled after the focus
    // event and would place the caret, undoing a selection made at once.
    void selectAllSoon()
    {
        QPointer<QLineEdit> box = m_box;
        QTimer::singleShot(0, m_box, [box] {
            if (box && box->hasFocus())
                box->selectAll();
        });
    }

    // The middle button pastes the window system's selection where it is
    // released, through the filter and the limit.
    bool middleButtonPaste(QMouseEvent* mouse)
    {
        if (mouse->button() != Qt::MiddleButton)
            return false;
        if (mouse->type() == QEvent::MouseButtonRelease && !m_box->isReadOnly()) {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            if (clipboard->supportsSelection()) {
                m_box->deselect();
                m_box->setCursorPosition(m_box->cursorPositionAt(mouse->position().toPoint()));
                insertAsTyped(clipboard->text(QClipboard::Selection));
            }
        }
        return true;
    }

    // Dropped text goes in where it was dropped, as if typed there.
    bool drop(QDropEvent* event)
    {
        if (m_box->isReadOnly() || !event->mimeData()->hasText())
            return false;
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
        insertAsTyped(event->mimeData()->text());
        // Copied, never moved: the dragged text stays where it came from.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return true;
    }

    // What an input method commits passes the same filter and limit.
    bool inputMethod(QInputMethodEvent* im)
    {
        const QString commit = im->commitString();
        if (commit.isEmpty() || m_box->isReadOnly())
            return false;
        const int replaced =
            im->replacementLength() > 0 ? im->replacementLength() : static_cast<int>(m_box->selectedText().size());
        const int roomLeft = maxLength > 0 ? maxLength - static_cast<int>(m_box->text().size()) + replaced : INT_MAX;
        const QString accepted = asTyped(commit, m_box->text(), roomLeft);
        if (accepted == commit)
            return false;
        QInputMethodEvent filtered(im->preeditString(), im->attributes());
        filtered.setCommitString(accepted, im->replacementStart(), im->replacementLength());
        QCoreApplication::sendEvent(m_box, &filtered);
        return true;
    }

    // True when the key is to be dropped.
    bool refuseKey(QKeyEvent* key)
    {
        if (filter == Filter::None && maxLength <= 0)
            return false;
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape: return false;
        default: break;
        }
        if (key->matches(QKeySequence::Paste)) {
            // Ctrl+V types a control character, which a filtered box refuses;
            // Shift+Insert types none and pastes, as if typed.
            if (filter != Filter::None && (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                return true;
            paste();
            return true;
        }
        const QString text = key->text();
        // Arrows, Home, End and the like insert nothing and keep their editing effect.
        if (text.isEmpty())
            return false;
        if (filter != Filter::None) {
            // Ctrl with a letter types a control character (Ctrl+V, Ctrl+C...): refused.
            if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                return true;
            for (const QChar c : text) {
                if (!accepts(filter, c, m_box->text()))
                    return true;
            }
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
            return false;
        return text.size() > room();
    }

    // The box's usual menu, with a paste that keeps to the length limit. The
    // keyboard shortcuts are not shown: a filtered box refuses those keys.
    void showContextMenu(QContextMenuEvent* event)
    {
        auto* menu = new QMenu(m_box);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const bool editable = !m_box->isReadOnly();
        const bool selected = m_box->hasSelectedText();
        const auto add = [menu](const QString& text, const char* name, bool enabled, auto slot) {
            QAction* action = menu->addAction(text);
            action->setObjectName(QLatin1String(name));
            action->setEnabled(enabled);
            QObject::connect(action, &QAction::triggered, menu, slot);
        };
        QPointer<QLineEdit> box = m_box;
        const auto call = [box](auto edit) {
            return [box, edit] {
                if (box)
                    (box.data()->*edit)();
            };
        };
        add(tr("&Undo"), "edit-undo", editable && m_box->isUndoAvailable(), call(&QLineEdit::undo));
        add(tr("&Redo"), "edit-redo", editable && m_box->isRedoAvailable(), call(&QLineEdit::redo));
        menu->addSeparator();
        add(tr("Cu&t"), "edit-cut", editable && selected, call(&QLineEdit::cut));
        add(tr("&Copy"), "edit-copy", selected, call(&QLineEdit::copy));
        add(tr("&Paste"), "edit-paste", editable && !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { paste(); });
        add(tr("Delete"), "edit-delete", editable && selected, call(&QLineEdit::del));
        menu->addSeparator();
        add(tr("Select All"), "select-all", !m_box->text().isEmpty() && m_box->selectedText() != m_box->text(),
            call(&QLineEdit::selectAll));
        menu->popup(event->globalPos());
    }

    QLineEdit* m_box;
};

Behaviour* behaviourOf(const QLineEdit* box)
{
    if (!box)
        return nullptr;
    for (QObject* child : box->children()) {
        if (auto* b = dynamic_cast<Behaviour*>(child))
            return b;
    }
    return nullptr;
}

Behaviour* ensureBehaviour(QLineEdit* box)
{
    Behaviour* b = behaviourOf(box);
    return b ? b : new Behaviour(box);
}

QString wholeNumber(double value)
{
    // Halves to even, as the program rounds whole numbers elsewhere.
    return QString::number(static_cast<qint64>(std::nearbyint(value)));
}

} // namespace

bool accepts(Filter filter, QChar typed, const QString& textBefore)
{
    const char16_t code = typed.unicode();
    if (code == kEnter)
        return true;
    if (filter == Filter::None)
        return true;
    if (code == kBackspace)
        return true;
    switch (filter) {
    case Filter::None: return true;
    case Filter::Digits: return code >= u'0' && code <= u'9';
    case Filter::Decimal: return (code >= u'0' && code <= u'9') || code == u'.';
    case Filter::NoLeadingZero: return (code >= u'1' && code <= u'9') || (code == u'0' && !textBefore.isEmpty());
    case Filter::HolePar: return code >= u'3' && code <= u'6';
    }
    return false;
}

std::optional<QString> stepped(Spin kind, const QString& text, bool up)
{
    const double value = Format::numericPrefix(text);
    if (!std::isfinite(value) || std::fabs(value) >= kLargestSteppable)
        return std::nullopt;
    switch (kind) {
    case Spin::Rating:
        if (up && text.isEmpty())
            return QStringLiteral("0.1");
        return Format::oneDecimal(value + (up ? 0.1 : -0.1));
    case Spin::Slope:
        if (up ? !(value < 155) : !(value > 55))
            return std::nullopt;
        return wholeNumber(value + (up ? 1 : -1));
    case Spin::Yardage:
        if (!up && !(value > 0))
            return std::nullopt;
        return wholeNumber(value + (up ? 1 : -1));
    }
    return std::nullopt;
}

void attach(QLineEdit* box, Filter filter, int maxLength)
{
    if (!box)
        return;
    Behaviour* b = ensureBehaviour(box);
    b->filter = filter;
    b->maxLength = qMax(0, maxLength);
    // Numbers need no input method; without one every key arrives as a key
    // press and passes the filter.
    if (filter != Filter::None)
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void selectAllOnFocus(QLineEdit* box)
{
    if (box)
        ensureBehaviour(box);
}

void attachSpin(QLineEdit* box, Spin kind, QAbstractButton* dec, QAbstractButton* inc)
{
    if (!box)
        return;
    const auto wire = [box, kind](QAbstractButton* button, bool up) {
        if (!button)
            return;
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty(kSpinButton, true);
        QObject::connect(button, &QAbstractButton::clicked, box, [box, kind, up] { step(box, kind, up); });
    };
    wire(dec, false);
    wire(inc, true);
}

bool isSpinButton(const QAbstractButton* button)
{
    return button && button->property(kSpinButton).toBool();
}

QPushButton* makeSpinButton(const QString& objectName, bool up, QWidget* parent)
{
    auto* button = new QPushButton(up ? QStringLiteral("+") : QStringLiteral("-"), parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    const int side = button->fontMetrics().height() + 8;
    button->setFixedSize(side, side);
    return button;
}

QHBoxLayout* spinLayout(QLineEdit* box, QAbstractButton* dec, QAbstractButton* inc)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box);
    if (dec)
        layout->addWidget(dec);
    if (inc)
        layout->addWidget(inc);
    layout->addStretch(1);
    return layout;
}

void insertAsTyped(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    if (Behaviour* b = behaviourOf(box))
        b->insertAsTyped(text);
    else
        box->insert(text);
}

bool step(QLineEdit* box, Spin kind, bool up)
{
    if (!box)
        return false;
    const std::optional<QString> text = stepped(kind, box->text(), up);
    if (!text)
        return false;
    box->setText(*text);
    return true;
}

double value(const QLineEdit* box)
{
    return box ? Format::numericPrefix(box->text()) : 0.0;
}

bool allFilled(const QList<const QLineEdit*>& boxes)
{
    for (const QLineEdit* box : boxes) {
        if (!box || box->text().isEmpty())
            return false;
    }
    return true;
}

Filter filterOf(const QLineEdit* box)
{
    const Behaviour* b = behaviourOf(box);
    return b ? b->filter : Filter::None;
}

int maxLengthOf(const QLineEdit* box)
{
    const Behaviour* b = behaviourOf(box);
    return b ? b->maxLength : 0;
}

} // namespace EntryBox
