#pragma once

#include <QString>
#include <QStringList>

// Before the program closes (File > Exit or the main window's close box): when
// an open entry window holds typing that was never saved, brings it to the
// front and asks whether to discard it. True when the program may close.
bool MayDiscardUnsavedEntries();

// The question, naming the entry windows by their captions.
QString unsavedEntriesText(const QStringList& captions);
