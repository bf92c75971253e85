#pragma once

#include <QString>

#include <functional>

// The file dialogs of the program (backup, restore, printouts to PDF), behind one seam so
// tests can answer them. An empty result means the user cancelled.
namespace CommonDialogs {

enum class Kind { Open, Save };

struct FileRequest {
    Kind kind = Kind::Open;
    QString title;
    QString directory;
    QString filter;        // Qt filter text, e.g. "Quorvale Data (*.qvr)"
    QString defaultName;   // e.g. "Backup.qvr"
    QString defaultSuffix; // added to a typed name without one, e.g. "pdf"
};

QString getFileName(const FileRequest& request);

using Handler = std::function<QString(const FileRequest&)>;
void setHandler(Handler handler); // an empty handler restores the real dialog

} // namespace CommonDialogs
