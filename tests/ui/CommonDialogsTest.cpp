#include "ui/CommonDialogs.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

// The real file dialog, as the backup and restore commands open it: every
// column of its list shows its whole text ("683.59 KiB", not "68....KiB").
TEST(CommonDialogsTest, TheFileListsColumnsShowTheirWholeTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile f(dir.filePath(QStringLiteral("Saturday backup.qvr")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(700000, 'x'));
    }
    // The dialog keeps its column widths in the user's settings: the test
    // starts from none, and leaves the user's own alone.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                      .filePath(QStringLiteral("QtProject.conf")));
    CommonDialogs::setHandler({});
    QStringList cut;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* files = dialog->findChild<QFileSystemModel*>();
        if (view && files) {
            QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
            if (view->model()->rowCount(view->rootIndex()) == 0)
                loaded.wait(10000);
            // The columns take their widths once the rows are in.
            QApplication::processEvents();
            QApplication::processEvents();
            rows = view->model()->rowCount(view->rootIndex());
            // A cell shows its text between two margins.
            const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < view->header()->count(); ++column) {
                    const QString text = view->model()->index(row, column, view->rootIndex()).data().toString();
                    fprintf(stderr, "DBG %d %s %d %d m %d\n", column, qPrintable(text),
                            view->header()->sectionSize(column), view->fontMetrics().horizontalAdvance(text), margins);
                    if (view->header()->sectionSize(column) < view->fontMetrics().horizontalAdvance(text) + margins)
                        cut << text;
                }
            }
        }
        dialog->reject();
    });
    CommonDialogs::FileRequest request;
    request.kind = CommonDialogs::Kind::Open;
    request.title = QStringLiteral("Database Restore");
    request.directory = dir.path();
    request.filter = QStringLiteral("Quorvale Data (*.qvr)");
    EXPECT_EQ(CommonDialogs::getFileName(request), QString());
    TestSupport::FileDialogs::install();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1String(" | ")).toStdString();
}

} // namespace
