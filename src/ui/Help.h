#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

// The program's help: HTML pages in the folder help/ beside the executable,
// shown in a help window of our own.
//
// A window offers a help topic by carrying the dynamic property "helpTopic"
// (an int, see Help::setTopic). F1 anywhere in the program opens the topic of
// the nearest widget, from the focus widget up through its parents, that
// carries one; with none, the contents page.
namespace Help {

// The topics of the program's windows.
enum Topic {
    NewCourse = 902,
    NewScore = 903,
    EditCourse = 904,
    EditScore = 905,
    DeleteCourse = 906,
    DeleteGolfer = 907,
    GolferDialog = 908,
};

inline constexpr const char* kTopicProperty = "helpTopic";

// Sets (or, with 0, removes) the help topic of a window.
void setTopic(QWidget* window, int topic);
// The topic that applies inside a widget: its own or its nearest parent's; 0 when none.
int topicFor(const QWidget* widget);

// The page file of a topic ("new-score.html"); the contents page for 0 or an unknown topic.
QString pageFor(int topic);
// The folder of the help pages: the folder of basLogGlobals::gstrHelpFile.
QString folder();

// Opens the help window at the contents page.
void showContents();
// Opens the help window at a topic's page.
void showTopic(int topic);

// Makes F1 open the help of the window in front (installed once by the main window).
void installF1();

// The help window's page viewer while the window is open, else null (tests).
QTextBrowser* browser();

} // namespace Help
