/*
 * Asks the user for a file name, through a Qt file dialog or through an installed handler.
 * getFileName checks the shared static handler first and builds the dialog only when none is set.
 * The dialog is set up in detail view, widened, and shown with word-only buttons before it runs
 * modally. A cancel returns an empty string.
 */
#include "ui/CommonDialogs.h"

#include "ui/DialogButtons.h"
#include "ui/Windows.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace CommonDialogs {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
// The dialog's own size cuts the size, type and date columns short
// ("68....KiB"): it opens wide enough for a long name beside them, and those
// columns take the width their texts need.
void fitColumns(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    const QFontMetrics metrics(dialog.font());
    // Only ever grows the dialog: with 8-pixel average characters it becomes at least 1000 pixels
    // wide.
    dialog.resize(std::max(dialog.width(), metrics.averageCharWidth() * 125),
                  std::max(dialog.height(), metrics.height() * 28));
    // When no view of that name is found, only the resize applies.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

QString getFileName(const FileRequest& request)
{
    if (handler())
        return handler()(request);
    QFileDialog dialog(Windows::dialogParent(), request.title, request.directory, request.filter);
    const bool save = request.kind == Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.defaultName.isEmpty())
        dialog.selectFile(request.defaultName);
    fitColumns(dialog);
    DialogButtons::wordsOnly(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty string when nothing is selected, the same as a cancel.
    return dialog.selectedFiles().value(0);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace CommonDialogs
