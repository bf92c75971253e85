#include "ui/CommonDialogs.h"

#include "ui/Windows.h"

#include <QDir>
#include <QFileDialog>

namespace CommonDialogs {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
} // namespace

QString getFileName(const FileRequest& request)
{
    if (handler())
        return handler()(request);
    const QString start =
        request.defaultName.isEmpty() ? request.directory : QDir(request.directory).filePath(request.defaultName);
    if (request.kind == Kind::Save)
        return QFileDialog::getSaveFileName(Windows::dialogParent(), request.title, start, request.filter);
    return QFileDialog::getOpenFileName(Windows::dialogParent(), request.title, start, request.filter);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace CommonDialogs
