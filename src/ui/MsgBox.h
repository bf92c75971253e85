#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through here, so tests can answer
// them and read back what was shown.
namespace MsgBox {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { OK, Cancel, Yes, No, Retry };

struct Message {
    Icon icon = Icon::None;
    QString title;
    QString text;
    Buttons buttons = Buttons::OK;
    Answer defaultButton = Answer::OK;
};

// The program's title, used where a box names no title of its own.
QString programTitle();

// Shows a box and returns the answer. With no default given, the first button is the default.
// Text and title are plain text (PlainText::shown), whatever names they carry.
Answer show(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
            const QString& title = programTitle());
Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title, Answer defaultButton);

// Tests replace the real box with a handler; an empty handler restores the real box.
using Handler = std::function<Answer(const Message&)>;
void setHandler(Handler handler);
Handler currentHandler();

// The common error report: "Error <number>: <description>", critical icon,
// program title. Restores the normal pointer first. `lead`, when given, comes
// first and says what the failure leaves standing; without one, the lead of
// the innermost Lead alive, if any.
void errorReport(int number, const QString& description, const QString& lead = {});

// While it lives, an error report given no lead of its own is led by this
// one: whatever fails while the work that follows a committed change runs
// (the windows it reads afresh, the menus that follow them) says that the
// change stands, however deep in it the failure is reported.
class Lead {
public:
    explicit Lead(const QString& text);
    ~Lead();
    Lead(const Lead&) = delete;
    Lead& operator=(const Lead&) = delete;
};

} // namespace MsgBox
