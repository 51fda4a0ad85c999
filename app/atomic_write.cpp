#include "atomic_write.h"

#include "file_error.h"

#include <QSaveFile>

namespace karunel {

bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    QSaveFile file(path);
    // Unbuffered, so a failed write (a full disk, say) is seen by the write itself and
    // commit() refuses to put the short file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = failureReason(file);
        return false;
    }
    if (!write(file) || !file.commit()) {
        *error = failureReason(file);
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace karunel
