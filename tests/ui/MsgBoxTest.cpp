/*
 * Opens the real QMessageBox for each button set with the test handler set aside, reads its
 * buttons from a zero timer while the box runs modally, and checks that none shows a picture under
 * a PicturesOnButtonsDesktop.
 */
#include "ui/MsgBox.h"
#include "support/PicturesOnButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SeenButton {
    QString text;
    bool hasIcon = false;
};

// The buttons of the real box, read while it is open; the box then answers with its last button.
QList<SeenButton> buttonsOfRealBox(MsgBox::Buttons buttons)
{
    const MsgBox::Handler saved = MsgBox::currentHandler();
    // An empty handler makes show open the real box; the saved handler is restored after show
    // returns.
    MsgBox::setHandler({});
    QList<SeenButton> seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QApplication::processEvents();
        for (QAbstractButton* b : box->buttons())
            seen << SeenButton{b->text(), !b->icon().isNull()};
        // Clicking the last button ends the box's modal run so that show returns.
        box->buttons().constLast()->click();
    });
    MsgBox::show(QStringLiteral("Are you sure?"), buttons, MsgBox::Icon::Question, QStringLiteral("Quorvale for Golf"));
    MsgBox::setHandler(saved);
    return seen;
}

} // namespace

TEST(MsgBoxTest, ButtonsShowTheirWordsWithoutPictures)
{
    const TestSupport::PicturesOnButtonsDesktop desktop;
    for (MsgBox::Buttons buttons : {MsgBox::Buttons::OK, MsgBox::Buttons::OKCancel, MsgBox::Buttons::YesNo,
                                    MsgBox::Buttons::YesNoCancel, MsgBox::Buttons::RetryCancel}) {
        const QList<SeenButton> seen = buttonsOfRealBox(buttons);
        EXPECT_FALSE(seen.isEmpty()) << static_cast<int>(buttons);
        for (const SeenButton& b : seen)
            EXPECT_FALSE(b.hasIcon) << b.text.toStdString();
    }
}
