// The program's dialogs answer in words alone, also on a desktop that puts
// pictures on dialog buttons.
#include "ui/DialogButtons.h"

#include "support/PicturesOnButtons.h"
#include "support/TestSupport.h"
#include "ui/CommonDialogs.h"
#include "ui/Printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The shown buttons of the dialog's button boxes that carry a picture, and how many were shown.
struct Seen {
    QStringList pictured;
    int buttons = 0;
};

Seen buttonsOf(QWidget* dialog)
{
    Seen seen;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* b : box->buttons()) {
            if (!b->isVisibleTo(dialog))
                continue;
            ++seen.buttons;
            if (!b->icon().isNull())
                seen.pictured << b->text();
        }
    }
    return seen;
}

// Reads the buttons of the modal dialog the opener shows, then closes it.
Seen buttonsOfOpened(const std::function<void()>& open)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = buttonsOf(dialog);
        dialog->reject();
    });
    open();
    return seen;
}

CommonDialogs::FileRequest fileRequest(CommonDialogs::Kind kind)
{
    CommonDialogs::FileRequest request;
    request.kind = kind;
    request.title = QStringLiteral("Database Backup");
    request.directory = QDir::tempPath();
    request.filter = QStringLiteral("Quorvale Data (*.qvr)");
    return request;
}

TEST(DialogButtonsTest, PrintSetupAndTheFileDialogsShowWordsWithoutPictures)
{
    const TestSupport::PicturesOnButtonsDesktop desktop;
    struct Case {
        const char* dialog;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Print Setup", [] { Printing::printSetup(); }},
        {"file to open", [] { CommonDialogs::getFileName(fileRequest(CommonDialogs::Kind::Open)); }},
        {"file to save", [] { CommonDialogs::getFileName(fileRequest(CommonDialogs::Kind::Save)); }},
    };
    CommonDialogs::setHandler({});
    for (const Case& c : cases) {
        const Seen seen = buttonsOfOpened(c.open);
        EXPECT_GE(seen.buttons, 2) << c.dialog;
        EXPECT_TRUE(seen.pictured.isEmpty()) << c.dialog << ": " << seen.pictured.join(QLatin1Char(',')).toStdString();
    }
    TestSupport::FileDialogs::install();
    Printing::reset();
}

// A dialog opened from one of them (a printer's properties, the file a
// printout goes to) answers in words too.
TEST(DialogButtonsTest, ADialogOpenedFromTheDialogShowsWordsToo)
{
    const TestSupport::PicturesOnButtonsDesktop desktop;
    QDialog dialog;
    DialogButtons::wordsOnly(&dialog);
    QDialog inner(&dialog);
    new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save, &inner);
    inner.show();
    const Seen seen = buttonsOf(&inner);
    EXPECT_EQ(seen.buttons, 3);
    EXPECT_TRUE(seen.pictured.isEmpty()) << seen.pictured.join(QLatin1Char(',')).toStdString();
}

} // namespace
