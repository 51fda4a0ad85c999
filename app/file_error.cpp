/*
 * Turns a failed file's error string into a reason in the reader's language. Qt's wording of a
 * system error is compared with qt_error_string for each errno in a table. The first match yields
 * the table's text, translated in the karunel::FileError context. A string that matches no entry,
 * including one of Qt's own messages, is returned unchanged.
 */
#include "file_error.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

namespace karunel {
namespace {

// Pairs an errno value with the English reason shown for it; several errnos share one text, as
// EACCES and EPERM do.
struct Reason {
    int error; // errno
    const char *text;
};

// Qt words a system error as qt_error_string(errno) does, always in English for the commonest
// ones; the same wording identifies the error here.
constexpr Reason kReasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("karunel::FileError", "You have no permission to write there.")},
    {EPERM, QT_TRANSLATE_NOOP("karunel::FileError", "You have no permission to write there.")},
    {ENOSPC, QT_TRANSLATE_NOOP("karunel::FileError", "The disk is full.")},
    {EDQUOT, QT_TRANSLATE_NOOP("karunel::FileError", "Your share of the disk (quota) is used up.")},
    {EROFS, QT_TRANSLATE_NOOP("karunel::FileError", "The disk or folder is read-only.")},
    {ENOENT,
        QT_TRANSLATE_NOOP(
            "karunel::FileError", "The folder does not exist; it may have been moved or deleted.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("karunel::FileError", "Part of the path is not a folder.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("karunel::FileError", "The file name is too long.")},
    {EISDIR, QT_TRANSLATE_NOOP("karunel::FileError", "A folder has that name.")},
    {EIO,
        QT_TRANSLATE_NOOP("karunel::FileError", "The disk could not be read or written (input/output error).")},
    {EFBIG, QT_TRANSLATE_NOOP("karunel::FileError", "The file is too large.")},
    {EMFILE, QT_TRANSLATE_NOOP("karunel::FileError", "Too many files are open.")},
    {ENFILE, QT_TRANSLATE_NOOP("karunel::FileError", "Too many files are open.")},
    {ETXTBSY, QT_TRANSLATE_NOOP("karunel::FileError", "The file is in use.")},
    {EBUSY, QT_TRANSLATE_NOOP("karunel::FileError", "The file is in use.")},
    {ELOOP, QT_TRANSLATE_NOOP("karunel::FileError", "The path has too many symbolic links.")},
    {ENOMEM, QT_TRANSLATE_NOOP("karunel::FileError", "There is not enough memory.")},
};

} // namespace

QString failureReason(const QFileDevice &file)
{
    QString system = file.errorString();
    // Entries are tried in table order, and the first whose qt_error_string equals the file's
    // message wins. The comparison is of whole strings, so a message with more text around the
    // system wording matches no entry.
    for (const Reason &reason : kReasons)
        if (system == qt_error_string(reason.error))
            return QCoreApplication::translate("karunel::FileError", reason.text);
    // Qt's own reasons ("Existing file %1 is not writable") are translated with Qt's texts.
    return system;
}

} // namespace karunel
