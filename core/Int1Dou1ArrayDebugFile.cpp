// The table's debug dump to a text file on the Desktop.
#include "Int1Dou1ArrayDebugFile.h"

#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"

#include <utility>

namespace Int1Dou1ArrayDebugFile {

namespace {
Services& bound()
{
    // A function-local static is built on its first use, so Bind and Bound work whatever order
    // globals are built in.
    static Services services;
    return services;
}
} // namespace

void Bind(Services services)
{
    // The whole set is replaced, so a later Bind overrides an earlier one.
    bound() = std::move(services);
}

const Services& Bound()
{
    return bound();
}

// The current services are moved out before the new ones go in; nested bindings are undone in
// reverse order as each destructor runs.
ScopedBinding::ScopedBinding(Services services)
    : previous_(std::move(bound()))
{
    bound() = std::move(services);
}

ScopedBinding::~ScopedBinding()
{
    // Restores what was bound when this object was made and drops the services it bound.
    bound() = std::move(previous_);
}

} // namespace Int1Dou1ArrayDebugFile

namespace {

using namespace Int1Dou1ArrayDetail;

constexpr const char* kProblem = "Problem with Int1Dou1Array DiskAllDebugMessage";

// The file's path, or nullopt when no file can be named.
std::optional<std::filesystem::path> debugFilePath(
    const Int1Dou1ArrayDebugFile::Services& services, const std::string& stamp, const std::string& namePart)
{
    const auto folder = services.createFolderOnDesktop("DeBug_Tremo");
    // An empty folder path counts as no folder.
    if (!folder || folder->empty())
        return std::nullopt;
    // The stamp leads the name; correctFileName cuts the name to 100 characters, and an empty
    // result is refused below.
    const std::string name = services.correctFileName(stamp + "_Int1Dou1Array" + namePart + ".txt", 100);
    if (name.empty())
        return std::nullopt;
    return std::filesystem::path(*folder) / name;
}

} // namespace

void Int1Dou1Array::DiskAllDebugMessage(const std::string& message, const std::string& namePart,
    const std::string& title1, const std::string& title2, int64_t maxRow) const
{
    centralGuard(place("DiskAllDebugMessage"), [&] {
        const auto& services = Int1Dou1ArrayDebugFile::Bound();
        // Before Bind, or when any service is empty, the dump reports kProblem and writes nothing.
        if (!services.complete()) {
            reporter().MessageBox(kProblem);
            return;
        }
        const std::string stamp = services.alphaDateTime(10);
        const auto path = debugFilePath(services, stamp, namePart);
        if (!path) {
            reporter().MessageBox(kProblem);
            return;
        }

        const int64_t last = LastRowIndex();
        // With maxRow 9 on a 100-row table (last 99), rows 0 to 9 are written under "Rows capped
        // at 10. Total Rows: 100". A negative maxRow writes no rows.
        const int64_t lastWritten = maxRow < last ? maxRow : last;
        std::string text = stamp + "_Int1Dou1Array\n";
        if (const std::string trimmed = Trim(message); !trimmed.empty())
            text += trimmed + "\n";
        if (maxRow < last)
            text += "Rows capped at " + std::to_string(maxRow + 1) + ". Total Rows: " + std::to_string(last + 1) + "\n";
        text += "Index\t" + title1 + "\t" + title2 + "\n";
        for (int64_t i = 0; i <= lastWritten; ++i) {
            const auto row = static_cast<size_t>(i);
            // Indexing stays in range because i stops at lastWritten, which is never above last.
            text += std::to_string(i) + "\t" + MaskInteger(ai1[row]) + "\t" + MaskReal(ar1[row]) + "\n";
        }

        // A failed write is said, not swallowed; the writer leaves no half-written file.
        if (!services.writeText(*path, text))
            reporter().MessageBox(kProblem);
    });
}
