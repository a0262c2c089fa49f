/*
 * Builds the fingerprint from stat's size and nanosecond modification time, plus a SHA-256 of at
 * most kHashedBytes. A path that is not a regular file, or cannot be opened, gives nothing.
 */
#include "AtlasFingerprint.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

std::optional<AtlasFingerprint> AtlasFingerprint::Of(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // read returns fewer bytes for a short file, so a file under 1 MiB is hashed whole.
    hash.addData(file.read(kHashedBytes));
    AtlasFingerprint print;
    print.size = static_cast<int64_t>(status.st_size);
    // 1 second and 5 nanoseconds give 1000000005.
    print.modifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    print.firstMiBSha256 = hash.result().toHex().toStdString();
    return print;
}
