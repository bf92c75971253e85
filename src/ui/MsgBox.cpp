/*
 * Message boxes are routed through show. It builds a Message whose title and text pass through
 * PlainText::shown, then either hands it to an installed handler or shows a real QMessageBox and
 * maps the clicked button back to an Answer. The handler and a stack of lead texts live in
 * function-local statics. Each Lead pushes its text when constructed and pops it when destroyed,
 * so errorReport, called without a lead, opens with the innermost one. errorReport also clears
 * every override cursor before its box appears.
 */
#include "ui/MsgBox.h"

#include "common/ReportedError.h"
#include "ui/DialogButtons.h"
#include "ui/PlainText.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace MsgBox {

namespace {

// An empty std::function here means no handler is set, so show falls back to the real box.
Handler& handler()
{
    static Handler h;
    return h;
}

// The leads of the Lead objects alive, the innermost last (the windows run on one thread).
QStringList& leads()
{
    static QStringList l;
    return l;
}

// Picks the default answer when a caller names none: for example, YesNoCancel gives Yes and
// RetryCancel gives Retry. The return after the switch covers a value outside the enum.
Answer firstButton(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
    case Buttons::OKCancel: return Answer::OK;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    }
    return Answer::OK;
}

// Each Choice pairs an Answer with a Qt standard button, so one list sets the buttons, picks the
// default and maps the result back.
Answer showReal(const Message& m)
{
    QMessageBox box(Windows::dialogParent());
    box.setWindowTitle(m.title);
    // Messages carry names and other stored values: never read as HTML.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.text);
    switch (m.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    struct Choice {
        Answer answer;
        QMessageBox::StandardButton button;
    };
    QList<Choice> choices;
    switch (m.buttons) {
    case Buttons::OK: choices = {{Answer::OK, QMessageBox::Ok}}; break;
    case Buttons::OKCancel: choices = {{Answer::OK, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}}; break;
    case Buttons::YesNo: choices = {{Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}}; break;
    case Buttons::YesNoCancel:
        choices = {
            {Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}, {Answer::Cancel, QMessageBox::Cancel}};
        break;
    case Buttons::RetryCancel:
        choices = {{Answer::Retry, QMessageBox::Retry}, {Answer::Cancel, QMessageBox::Cancel}};
        break;
    }
    // The standard buttons are ORed into one flag set: YesNo, for example, gives Yes|No.
    QMessageBox::StandardButtons all;
    for (const Choice& c : choices)
        all |= c.button;
    box.setStandardButtons(all);
    DialogButtons::wordsOnly(&box);
    // If the default answer is not one of the choices (Retry with YesNo, say), no default button
    // is set.
    for (const Choice& c : choices) {
        if (c.answer == m.defaultButton)
            box.setDefaultButton(c.button);
    }
    const int clicked = box.exec();
    for (const Choice& c : choices) {
        if (clicked == c.button)
            return c.answer;
    }
    // Esc or the close box: Cancel or No where the box has one, else the default.
    for (const Choice& c : choices) {
        if (c.answer == Answer::Cancel)
            return Answer::Cancel;
    }
    for (const Choice& c : choices) {
        if (c.answer == Answer::No)
            return Answer::No;
    }
    // Reached only with Buttons::OK, which has neither Cancel nor No: the caller's default comes
    // back, which is OK unless another answer was passed.
    return m.defaultButton;
}

} // namespace

QString programTitle()
{
    return QStringLiteral("Quorvale for Golf");
}

Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return show(text, buttons, icon, title, firstButton(buttons));
}

Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title, Answer defaultButton)
{
    const Message m{icon, PlainText::shown(title), PlainText::shown(text), buttons, defaultButton};
    // An installed handler replaces the box entirely, and its answer is returned unchanged.
    if (handler())
        return handler()(m);
    return showReal(m);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

Handler currentHandler()
{
    return handler();
}

void errorReport(int number, const QString& description, const QString& lead)
{
    // Override cursors stack, so restoring until none is left brings back the normal pointer
    // however many were set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QString report = ReportedError::Text(number, description);
    // An explicit lead wins, then the innermost Lead. With neither, the report stands alone;
    // otherwise two spaces join the lead and the report.
    const QString first = lead.isEmpty() && !leads().isEmpty() ? leads().last() : lead;
    show(first.isEmpty() ? report : first + QStringLiteral("  ") + report, Buttons::OK, Icon::Critical, programTitle());
}

Lead::Lead(const QString& text)
{
    leads().append(text);
}

// Popping the last entry is right only while Leads die in the reverse order of their construction,
// as scoped objects do.
Lead::~Lead()
{
    leads().removeLast();
}

} // namespace MsgBox
