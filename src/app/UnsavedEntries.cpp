/*
 * Both functions hand their work to Typing, always for the program closing.
 */
#include "app/UnsavedEntries.h"

#include "ui/Typing.h"

QString unsavedEntriesText(const QStringList& captions)
{
    return Typing::unsavedText(captions, Typing::Closing::Program);
}

bool MayDiscardUnsavedEntries()
{
    return Typing::mayDiscard(Typing::Closing::Program);
}
