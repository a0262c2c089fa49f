/*
 * Keeps the chosen atlas as one JSON object and checks it against the atlas file when it is read
 * back. Save turns a RememberedAtlas into JSON with toJson, and write creates the config folder
 * and hands the bytes to AtomicFile. Load reads the file and first handles the cases with no
 * usable index: no file, a dropped record, or an unreadable one. Otherwise it compares the stored
 * fingerprint with AtlasFingerprint::Of for the path. When the atlas has changed or is gone, drop
 * rewrites the file as just the path and the reason, so every later Load reports that reason
 * without checking again.
 */
#include "AtlasSettings.h"

#include "AtomicFile.h"
#include "StandardFolders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<AtlasIndex::ChartPages> RememberedAtlas::Charts() const
{
    return AtlasIndex::Resolve(found, marks, pageCount);
}

namespace AtlasSettings {

namespace {

const QString kPath = QStringLiteral("path");
const QString kDropped = QStringLiteral("dropped");

QJsonObject pagesObject(const AtlasIndex::PagesByChart& byChart)
{
    QJsonObject object;
    // JSON object keys are strings, so each chart number becomes its decimal text, and each page
    // list keeps its order: {26: [3, 4]} is written as "26": [3, 4].
    for (const auto& [chart, pages] : byChart) {
        QJsonArray list;
        for (int page : pages)
            list.append(page);
        object.insert(QString::number(chart), list);
    }
    return object;
}

AtlasIndex::PagesByChart pagesOf(const QJsonObject& object)
{
    AtlasIndex::PagesByChart byChart;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        // A key that is not an integer is skipped with all its pages, and a page entry that is not
        // a number is skipped alone.
        const int chart = it.key().toInt(&ok);
        if (!ok)
            continue;
        for (const QJsonValue& page : it.value().toArray())
            if (page.isDouble())
                byChart[chart].push_back(page.toInt());
    }
    return byChart;
}

QJsonObject toJson(const RememberedAtlas& atlas)
{
    return QJsonObject {
        { kPath, QString::fromStdString(atlas.path) },
        { "size", static_cast<double>(atlas.fingerprint.size) },
        // Nanoseconds since 1970 need more digits than a JSON number keeps.
        { "modified_ns", QString::number(atlas.fingerprint.modifiedNs) },
        { "first_mib_sha256", QString::fromStdString(atlas.fingerprint.firstMiBSha256) },
        { "pages", atlas.pageCount },
        { "found", pagesObject(atlas.found) },
        { "marks", pagesObject(atlas.marks) },
    };
}

std::optional<RememberedAtlas> fromJson(const QJsonObject& object)
{
    bool ok = false;
    RememberedAtlas atlas;
    atlas.path = object.value(kPath).toString().toStdString();
    // A missing or non-number size reads as -1, which the check below turns into an unreadable
    // record.
    atlas.fingerprint.size = static_cast<int64_t>(object.value("size").toDouble(-1));
    // ok is set only by this parse, so a missing or non-numeric modified_ns also makes the record
    // unreadable.
    atlas.fingerprint.modifiedNs = object.value("modified_ns").toString().toLongLong(&ok);
    atlas.fingerprint.firstMiBSha256 = object.value("first_mib_sha256").toString().toStdString();
    atlas.pageCount = object.value("pages").toInt(0);
    atlas.found = pagesOf(object.value("found").toObject());
    atlas.marks = pagesOf(object.value("marks").toObject());
    // Empty found and marks lists are accepted; only the path, size, time and page count decide.
    if (!ok || atlas.path.empty() || atlas.fingerprint.size < 0 || atlas.pageCount < 1)
        return std::nullopt;
    return atlas;
}

bool write(const QJsonObject& object, std::string& error)
{
    const fs::path file = File();
    std::error_code made;
    // The error goes into made instead of being thrown, and a folder that already exists is not an
    // error.
    fs::create_directories(file.parent_path(), made);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // When the folder could not be made, the || stops before WriteText, so the old settings file
    // is never touched.
    if (made || !AtomicFile::WriteText(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        error = "cannot save the atlas settings in " + file.string() + (made ? ": " + made.message() : std::string());
        return false;
    }
    return true;
}

// Keeps the path and why its index went, so every later look says the same.
void drop(const std::string& path, const std::string& why)
{
    std::string ignored; // the user hears `why` either way
    // This record has no fingerprint, so Load must look for kDropped before it calls fromJson.
    write(QJsonObject { { kPath, QString::fromStdString(path) }, { kDropped, QString::fromStdString(why) } }, ignored);
}

} // namespace

std::string File()
{
    return StandardFolders::ConfigHome() + "/korvale-current/atlas.json";
}

Loaded Load()
{
    QFile file(QString::fromStdString(File()));
    // Here lastPath stays empty, because nothing was ever saved.
    if (!file.exists())
        return { std::nullopt, "no atlas has been chosen yet", {} };
    QJsonParseError parse {};
    const QJsonDocument document
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &parse) : QJsonDocument();
    const QJsonObject object = document.object();
    const std::string lastPath = object.value(kPath).toString().toStdString();
    if (object.contains(kDropped))
        return { std::nullopt, object.value(kDropped).toString().toStdString(), lastPath };
    const std::optional<RememberedAtlas> atlas = fromJson(object);
    if (!atlas)
        return { std::nullopt, "the atlas settings in " + File() + " cannot be read; choose the atlas again",
            lastPath };
    const std::optional<AtlasFingerprint> now = AtlasFingerprint::Of(atlas->path);
    // now is empty when the file cannot be fingerprinted, which is treated as gone.
    if (now && *now == atlas->fingerprint)
        return { atlas, {}, lastPath };
    const std::string why = now
        ? "the atlas " + atlas->path
            + " has changed since it was indexed; its chart index was dropped, choose the atlas again"
        : "the atlas " + atlas->path + " is gone; its chart index was dropped, choose the atlas again";
    // A failed rewrite is ignored. The next Load finds the old record and runs the same check
    // again.
    drop(atlas->path, why);
    return { std::nullopt, why, lastPath };
}

bool Save(const RememberedAtlas& atlas, std::string& error)
{
    return write(toJson(atlas), error);
}

} // namespace AtlasSettings
